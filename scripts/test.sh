#!/usr/bin/env bash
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
  -DKERBO_SERVICE_URL=http://127.0.0.1:1 >/dev/null
cmake --build "$build" --parallel

source scripts/desktop-env.sh
kerbo_env_init
trap kerbo_env_stop EXIT
kerbo_env_start_bus
kerbo_env_start_x 1920x1080

echo "== tests"
cd "$build"
# Desktop tests share one screen and its focus, so they run one at a time; the rest in parallel.
status=0
ctest --output-on-failure --parallel "$(nproc)" -LE 'x11|e2e' || status=1
ctest --output-on-failure -L 'x11|e2e' || status=1
exit $status
