#!/usr/bin/env bash
# Refreshes the interface catalogues res/languages/app_*.ts from the sources with lupdate:
# new texts come in unfinished, texts gone from the code are dropped, translations are kept.
# Then translate every message still marked type="unfinished" (Qt Linguist or a text editor).
# app_en.ts repeats the code's own wording (mending a plain misspelling at most); only a source
# text that is a key rather than wording ("Update dialog title", "OUTPUT_SAME_FOLDER") gets
# English of its own there.
# Usage: scripts/update-translations.sh [output folder]
#   With a folder, refreshed copies are written there and the catalogues stay as they are
#   (the catalogue test compares them with the committed files).
# Fails when lupdate warns: a text it files under the wrong context is never translated.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate="${LUPDATE:-lupdate}"
# Every library whose code the application runs, so every text the user can see.
sources=(QuorvUtils Serializable src GUIUtils VazazIzevazazez)

out=""
if [ $# -gt 0 ]; then
  mkdir -p "$1"
  out=$(cd "$1" && pwd)
fi

cd "$root"
catalogues=(res/languages/app_*.ts)
if [ ! -e "${catalogues[0]}" ]; then
  echo "No catalogue in $root/res/languages" >&2
  exit 1
fi
targets=("${catalogues[@]}")
if [ -n "$out" ]; then
  targets=()
  for ts in "${catalogues[@]}"; do
    cp "$ts" "$out/"
    targets+=("$out/$(basename "$ts")")
  done
fi

warnings=$(mktemp)
trap 'rm -f "$warnings"' EXIT
status=0
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui "${sources[@]}" \
  -ts "${targets[@]}" 2>"$warnings" || status=$?
if [ "$status" -ne 0 ] || [ -s "$warnings" ]; then
  cat "$warnings" >&2
  echo "lupdate failed or warned: put these texts (or the catalogue) right, then run this again." >&2
  exit 1
fi

for ts in "${targets[@]}"; do
  echo "$ts: $(grep -c 'type="unfinished"' "$ts" || true) message(s) to translate"
done
