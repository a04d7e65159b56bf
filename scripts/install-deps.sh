#!/usr/bin/env bash
# Installs the Debian packages that are missing. Only Debian's own archive is used; nothing
# else is downloaded.
# Usage: scripts/install-deps.sh [app|test]
#   app   what the application needs to build and run (./run.sh);
#   test  that and the tools of the tests, the checks and the fuzzers (./test.sh; default).
set -euo pipefail

APP_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev qttools5-dev-tools
  qttranslations5-l10n qt5-image-formats-plugins
  fonts-open-sans famfamfam-flag-png
  qt5keychain-dev
)
TEST_PACKAGES=(
  gettext
  libimage-exiftool-perl exiv2 imagemagick libjpeg-turbo-progs
  xvfb xauth x11-apps
  python3 openssl
  gnome-keyring dbus libsecret-tools
  clang-14 libclang-rt-14-dev llvm-14
)

case "${1:-test}" in
  app) PACKAGES=("${APP_PACKAGES[@]}") ;;
  test) PACKAGES=("${APP_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [app|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
