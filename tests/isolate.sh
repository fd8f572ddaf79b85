#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# isolate.sh LABEL PROGRAM [ARGS...]: runs one test program with private home folders.
set -euo pipefail
label=$1
shift

root=$(mktemp -d "${TMPDIR:-/tmp}/kerbo-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export KERBO_TEST_TMP="$root"
# The programs speak the user's language: tests read their texts in English unless a test asks
# for another language (KERBO_TEST_LANG).
export LANG="${KERBO_TEST_LANG:-C.UTF-8}"
unset LANGUAGE LC_ALL LC_MESSAGES

# Never the user's own session bus or keyring: only the private bus of the test command.
if [ -n "${KERBO_TEST_DBUS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS"
else
  export DBUS_SESSION_BUS_ADDRESS="disabled:"
fi

case "$label" in
  unit|service)
    export QT_QPA_PLATFORM=offscreen
    unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
    ;;
  x11|e2e)
    if [ -z "${KERBO_TEST_DISPLAY:-}" ]; then
      echo "isolate.sh: label $label needs KERBO_TEST_DISPLAY (run scripts/test.sh)" >&2
      exit 1
    fi
    export DISPLAY="$KERBO_TEST_DISPLAY"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE
    ;;
  wayland)
    # A whole Wayland session of its own, with its own user, folders and bus.
    exec "$(dirname "$0")/wayland/session.sh" "$@"
    ;;
  *)
    echo "isolate.sh: unknown label $label" >&2
    exit 1
    ;;
esac

"$@"
