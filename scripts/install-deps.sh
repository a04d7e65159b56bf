#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the checks need.
# Only Debian's own archive is used; nothing else is downloaded.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qttools5-dev qttools5-dev-tools
  qttranslations5-l10n qt5-image-formats-plugins
  gettext
  libimage-exiftool-perl exiv2 imagemagick libjpeg-turbo-progs
  xvfb xauth x11-apps
  fonts-open-sans famfamfam-flag-png
  python3
  qt5keychain-dev gnome-keyring dbus libsecret-tools
  clang-14 libclang-rt-14-dev llvm-14
)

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
