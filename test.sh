#!/usr/bin/env bash
# Installs what is missing for the tests too, builds everything, and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh"
build="${VERDANTO_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
# A short fuzz pass of the file readers on their seeds; scripts/fuzz.sh runs them longer.
"$root/scripts/fuzz.sh" "${VERDANTO_FUZZ_SECONDS:-30}"
