#!/usr/bin/env bash
# Configures (once) and builds the project in build/ with every core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VERDANTO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
