#!/usr/bin/env bash
# Runs one test binary with a fresh HOME and XDG folders and the offscreen platform.
# usage: run-test.sh [--xvfb] <test executable> [arguments...]
#   --xvfb  on an X server of its own instead (xvfb-run), for what offscreen cannot do.
set -u
if [ "${1:-}" = --xvfb ]; then
  shift
  xvfb=$(command -v xvfb-run || true)
  if [ ! -f "$xvfb" ] || [ ! -x "$xvfb" ]; then
    echo "FAIL: this test needs xvfb-run, from the Debian package xvfb (scripts/install-deps.sh test installs it)" >&2
    exit 1
  fi
  VERDANTO_TEST_XVFB=1 exec "$xvfb" -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
tmp=$(mktemp -d "${TMPDIR:-/tmp}/verdanto-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime" "$tmp/state"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_DATA_HOME="$tmp/data"
export XDG_CACHE_HOME="$tmp/cache"
export XDG_STATE_HOME="$tmp/state"
export XDG_RUNTIME_DIR="$tmp/runtime"
export TMPDIR="$tmp"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
# No test may reach the real desktop: no display, no session bus. A test that needs a real X
# server is started inside its own Xvfb (see verdanto_test_on_xvfb) and keeps that display.
if [ "${VERDANTO_TEST_XVFB:-}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
  unset VERDANTO_TEST_XVFB
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
else
  unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
fi
if [ "${VERDANTO_TEST_KEYRING:-}" = 1 ]; then
  # A test of the credential store gets a session bus of its own with an unlocked keyring
  # in its fresh HOME; both end with the test.
  unset VERDANTO_TEST_KEYRING
  dbus-run-session -- sh -c \
    'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
    keyring-session "$@"
else
  "$@"
fi
