#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the canvas benchmark on private Xvfb screens of 1920x1080 and 3840x2160.
# Usage: bench/canvas/run.sh [build-dir]   (default build/bench, configured as Release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/bench}
if [ ! -x "$build/bench/canvas/kerbo_bench_canvas" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKERBO_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target kerbo_bench_canvas >/dev/null

source scripts/desktop-env.sh
trap kerbo_env_stop EXIT
for size in 1920x1080 3840x2160; do
  kerbo_env_init
  kerbo_env_start_x "$size"
  DISPLAY="$KERBO_TEST_DISPLAY" QT_QPA_PLATFORM=xcb "$build/bench/canvas/kerbo_bench_canvas"
  echo
  kerbo_env_stop
  kerbo_env_pids=()
  kerbo_env_root=""
done
