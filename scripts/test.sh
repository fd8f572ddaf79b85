#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Kerbo with warnings as errors, starts a private X server,
# session bus and keyring, and runs every test label.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

echo "== format check"
scripts/check-format.sh

echo "== build"
build=build/test
# The programs under test must never reach a real service, such as a local kerbo-server on the
# default port: their built-in address is a loopback port nothing listens on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBO_WERROR=ON \
  -DKERBO_SERVICE_URL=http://127.0.0.1:1 -DKERBO_SCREENSHOTS=ON >/dev/null
cmake --build "$build" --parallel

source scripts/desktop-env.sh
kerbo_env_init
trap kerbo_env_stop EXIT
kerbo_env_start_bus
kerbo_env_start_x 1920x1080

echo "== tests"
cd "$build"
# Desktop tests share one screen and its focus (they also hold a CTest resource lock on it): they
# run one at a time after the rest, which run in parallel. The wayland tests run with the rest:
# each brings a Wayland session, a bus and a /tmp of its own.
status=0
ctest --output-on-failure --parallel "$(nproc)" -LE 'x11|e2e' | tee ctest-rest.log || status=1
ctest --output-on-failure -L 'x11|e2e' | tee ctest-desktop.log || status=1

# One closing line for both runs.
count() { sed -n "s/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p" "$1"; }
read -r failed1 total1 < <(count ctest-rest.log; echo "0 0")
read -r failed2 total2 < <(count ctest-desktop.log; echo "0 0")
failed=$((failed1 + failed2))
echo
echo "$((total1 + total2 - failed)) passed, $failed failed"
exit $status
