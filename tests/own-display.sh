#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# own-display.sh WIDTHxHEIGHT [--monitors SPEC] [--dpi N] [--no-tray] [--own-bus] -- PROGRAM [ARGS...]
#
# Runs one desktop test on an X server of its own, with the screen layout it is about (several
# monitors, a scaled display, no tray) in place of the test command's shared one. SPEC is as
# for KERBO_ENV_MONITORS in scripts/desktop-env.sh. --own-bus gives the test a session bus of
# its own too, for a test that plays a service on it.
set -euo pipefail
size=$1
shift
export KERBO_ENV_MONITORS="" KERBO_ENV_DPI="" KERBO_ENV_TRAY=1
own_bus=0
while [ $# -gt 0 ]; do
  case "$1" in
    --monitors) KERBO_ENV_MONITORS=$2; shift 2 ;;
    --dpi) KERBO_ENV_DPI=$2; shift 2 ;;
    --no-tray) KERBO_ENV_TRAY=0; shift ;;
    --own-bus) own_bus=1; shift ;;
    --) shift; break ;;
    *) echo "own-display.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

source "$(dirname "$0")/../scripts/desktop-env.sh"
kerbo_env_init
trap kerbo_env_stop EXIT
kerbo_env_start_x "$size"
export DISPLAY="$KERBO_TEST_DISPLAY"
if [ "$own_bus" = 1 ]; then
  kerbo_env_start_bus
  export DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS"
fi
status=0
"$@" || status=$?
exit $status
