#!/usr/bin/env bash
# Installs what the application needs, builds its executable when needed and runs Verdanto.
# Extra arguments go to the application.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh" app
"$root/scripts/build.sh" verdanto
exec "${VERDANTO_BUILD_DIR:-$root/build}/bin/verdanto" "$@"
