#!/usr/bin/env bash
# Prints how long a capture takes to reach the screen, at 1920x1080 and 3840x2160, each on a
# private Xvfb screen with openbox: Kerbo from the Ctrl+Super+D press to the editor's first
# full paint, and Debian's `flameshot gui` from its command to its capture window; then the
# screen grab alone, Kerbo's against the toolkit's.
#
#   bench/desktop/hotkey-paint.sh [RUNS]
#
# flameshot is only the comparison; it is installed here when missing, never for the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-7}
build=${KERBO_BENCH_BUILD:-build/bench}

scripts/install-deps.sh
if ! command -v flameshot >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends flameshot
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKERBO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target Kerbo bench_hotkey_paint bench_screengrab >/dev/null
kerbo=$(find "$build/app" -maxdepth 1 -type f -name Kerbo -perm -u+x | head -n 1)

source scripts/desktop-env.sh
trap 'kerbo_env_stop' EXIT
for size in 1920x1080 3840x2160; do
  kerbo_env_pids=()
  kerbo_env_init
  kerbo_env_start_bus
  kerbo_env_start_x "$size"
  # Kerbo and flameshot get homes of their own: the bench never touches the user's settings.
  home="$kerbo_env_root/bench-home"
  mkdir -p "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY="$KERBO_TEST_DISPLAY" DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS" \
    QT_QPA_PLATFORM=xcb \
    "$build/bench/desktop/bench_hotkey_paint" --kerbo "$kerbo" \
    --flameshot "$(command -v flameshot)" --runs "$runs"
  DISPLAY="$KERBO_TEST_DISPLAY" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
    "$build/bench/desktop/bench_screengrab" 15
  kerbo_env_stop
done
trap - EXIT
