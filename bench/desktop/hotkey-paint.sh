#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares resident Kerbo with Flameshot's resident daemon at 1920x1080 and 3840x2160, each on a
# private Xvfb screen with openbox and a tray: start to tray icon, first and warm captures, and
# the memory idle, with the editor open and idle again after the captures (see hotkeypaint.cpp);
# then the screen grab alone, Kerbo's against the toolkit's. Exits 0 when it measured.
# Two more rows time Kerbo alone on the second of two 1920x1080 screens and on a 3840x2160
# display scaled by 2 (Flameshot covers every screen at once, so it is compared on the plain
# rows only).
#
#   bench/desktop/hotkey-paint.sh [RUNS] [WARM]
#
# Debian's flameshot is only the comparison; it is installed here when missing, never for the
# tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
warm=${2:-3}
build=${KERBO_BENCH_BUILD:-build/bench}

scripts/install-deps.sh
if ! command -v flameshot >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends flameshot
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKERBO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target Kerbo bench_hotkey_paint bench_screengrab >/dev/null
kerbo=$(find "$build/app" -maxdepth 1 -type f -name Kerbo -perm -u+x | head -n 1)

echo "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$(flameshot --version 2>/dev/null | head -n 1)"
source scripts/desktop-env.sh
trap 'kerbo_env_stop' EXIT
# size, monitors, Xft.dpi, the monitor to capture on, scale
rows=(
  "1920x1080||||1"
  "3840x2160||||1"
  "3840x1080|*left:1920x1080+0+0 right:1920x1080+1920+0||1920,0,1920,1080|1"
  "3840x2160||192||2"
)
for row in "${rows[@]}"; do
  IFS='|' read -r size monitors dpi screen ratio <<<"$row"
  kerbo_env_pids=()
  kerbo_env_init
  kerbo_env_start_bus
  KERBO_ENV_MONITORS=$monitors KERBO_ENV_DPI=$dpi kerbo_env_start_x "$size"
  extra=(--ratio "$ratio")
  if [ -n "$screen" ]; then extra+=(--screen "$screen"); fi
  if [ -z "$monitors$dpi" ]; then extra+=(--flameshot "$(command -v flameshot)"); fi
  # Both programs get a home of their own, set up as a user who uses them has it: Kerbo with
  # an account (no dialog at start), Flameshot without its start-up message and update check.
  home="$kerbo_env_root/bench-home"
  mkdir -p "$home/config/Kerbo" "$home/config/flameshot" "$home/runtime"
  chmod 700 "$home/runtime"
  # The password digest is moved into the session's keyring at the first start.
  printf '[General]\nUsername=bench@example.org\nPassword=%s\nAutostart=false\nAutoupdate=false\n' \
    "$(printf 'bench' | md5sum | cut -d' ' -f1)" >"$home/config/Kerbo/Kerbo.conf"
  printf '[General]\nshowStartupLaunchMessage=false\ncheckForUpdates=false\nstartupLaunch=false\n' \
    >"$home/config/flameshot/flameshot.ini"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY="$KERBO_TEST_DISPLAY" DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS" \
    QT_QPA_PLATFORM=xcb \
    "$build/bench/desktop/bench_hotkey_paint" --kerbo "$kerbo" --runs "$runs" --warm "$warm" \
    "${extra[@]}"
  DISPLAY="$KERBO_TEST_DISPLAY" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    "$build/bench/desktop/bench_screengrab" 15
  kerbo_env_stop
  kerbo_env_pids=()
  kerbo_env_root=""
done
trap - EXIT
