#!/usr/bin/env bash
# Builds when needed and runs Verdanto. Extra arguments go to the application.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${VERDANTO_BUILD_DIR:-$root/build}/bin/verdanto" "$@"
