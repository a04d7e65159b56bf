#!/bin/sh
# Regenerates the lupdate fixtures of this folder from the sources in src/.
# The seed catalogue brings translations, translator comments, length variants and
# messages that the sources no longer hold (they come out obsolete or vanished).
set -e
cd "$(dirname "$0")"
for mode in absolute relative none; do
    cp src/seed_de.ts "lupdate_locations_$mode.ts"
    lupdate -silent src -ts "lupdate_locations_$mode.ts" -locations "$mode"
done
rm -f lupdate_template_ja.ts
lupdate -silent src -ts lupdate_template_ja.ts -locations absolute -target-language ja
