#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run command's private keyring keeps what Kerbo stored in it from one run to the next, so a
# second run still has the account's password.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/scripts/desktop-env.sh"

grep -q 'KERBO_ENV_KEYRING_HOME="$data/keyring" kerbo_env_start_bus' "$top/scripts/run.sh" || {
  echo "run.sh starts its keyring without a home of its own that outlives the run" >&2
  exit 1
}

kept=$(mktemp -d "${TMPDIR:-/tmp}/kerbo-keyring.XXXXXX")
trap 'kerbo_env_stop; rm -rf "$kept"' EXIT

# One run of the run command's keyring: the bus and the daemon, the command, and their end.
in_a_run() {
  kerbo_env_pids=()
  kerbo_env_init
  KERBO_ENV_KEYRING_HOME="$kept" kerbo_env_start_bus
  DBUS_SESSION_BUS_ADDRESS=$KERBO_TEST_DBUS "$@"
  kerbo_env_stop
  kerbo_env_root=""
}

in_a_run sh -c 'printf 0123456789abcdef | secret-tool store --label=Kerbo server KerboTest key Password-1'
found=$(in_a_run secret-tool lookup server KerboTest key Password-1 || true)
if [ "$found" != 0123456789abcdef ]; then
  echo "the second run's keyring does not hold what the first stored (found '$found')" >&2
  exit 1
fi
echo "the keyring kept its secret across runs"
