#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/updater/update-memory.sh [BUILD] [MiB...]
#
# The Updater's peak memory and time for updates of growing size: for each size, a release 111
# holding a data file of that many MiB is published with kerbo-release (the tests' key) to a
# kerbo-server on the loopback, and the Updater that trusts that key updates a fresh
# installation from it. The Updater runs offscreen and, when the tests run as root, in a user
# namespace (it refuses to run as root). Default sizes: 16 128 512 900 and "endless": a release
# of 16 MiB whose data file the service then serves as a 4 GiB one.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
build=${1:-build/test}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(16 128 512 900 endless)

server=$top/$build/server/kerbo-server
release_tool=$top/$build/updater/release/kerbo-release
updater=$top/$build/tests/updater/testkey/Updater
key=$top/tests/updater/testkeys/publisher.key
for f in "$server" "$release_tool" "$updater"; do
  [ -x "$f" ] || { echo "update-memory.sh: build $f first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kerbo-update-bench.XXXXXX")
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(unshare --user)

printf '%8s  %12s  %10s  %s\n' "MiB" "peak RSS MiB" "seconds" "outcome"
for size in "${sizes[@]}"; do
  run=$work/$size
  mkdir -p "$run/data" "$run/release" "$run/install" "$run/config/Kerbo" "$run/runtime"
  chmod 700 "$run/runtime"
  "$server" serve --data "$run/data" --listen 127.0.0.1:0 >"$run/server.log" 2>&1 &
  pid=$!
  port=""
  for _ in $(seq 1 100); do
    port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$run/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { cat "$run/server.log" >&2; exit 1; }

  # Kerbo stand-ins that report their version; the data file is what grows.
  stand_in() { printf '#!/bin/sh\n[ "$1" = --version ] && echo "kerbo 1.1.0 (%s)"\nexit 0\n' "$1"; }
  stand_in 111 >"$run/release/Kerbo"
  chmod 755 "$run/release/Kerbo"
  mib=$size
  [ "$size" = endless ] && mib=16
  head -c "$((mib * 1024 * 1024))" /dev/urandom >"$run/release/data.bin"
  "$release_tool" publish --key "$key" --version 111 --from "$run/release" --data "$run/data" >/dev/null
  [ "$size" = endless ] && truncate -s 4G "$run/data/downloads/versions/111/linux/data.bin"
  stand_in 110 >"$run/install/Kerbo"
  chmod 755 "$run/install/Kerbo"
  cp "$updater" "$run/install/Updater"
  printf '[General]\nServiceUrl=http://127.0.0.1:%s\n' "$port" >"$run/config/Kerbo/Kerbo.conf"

  start=$(date +%s%N)
  HOME=$run XDG_CONFIG_HOME=$run/config XDG_RUNTIME_DIR=$run/runtime QT_QPA_PLATFORM=offscreen \
    DBUS_SESSION_BUS_ADDRESS=disabled: \
    /usr/bin/time -f '%M' -o "$run/time.txt" "${as_user[@]}" "$run/install/Updater" 110 \
    >"$run/updater.log" 2>&1 &
  timed=$!
  # A refused update waits in its window for the user: the time is until it says why, then
  # it is closed by its pid (the child of time).
  while kill -0 "$timed" 2>/dev/null; do
    if grep -q '^Update \(refused\|failed\|stopped\)' "$run/updater.log"; then
      end=$(date +%s%N)
      for child in $(cat "/proc/$timed/task/$timed/children" 2>/dev/null); do kill "$child"; done
      break
    fi
    sleep 0.05
  done
  wait "$timed" 2>/dev/null || true
  [ -n "${end:-}" ] || end=$(date +%s%N)
  outcome=refused
  cmp -s "$run/install/data.bin" "$run/release/data.bin" && outcome=installed
  [ "$outcome" = installed ] || outcome="refused: $(grep -v QStandardPaths "$run/updater.log" | tail -n 1)"
  awk -v size="$size" -v kib="$(tail -n 1 "$run/time.txt")" -v ns="$((end - start))" \
    -v outcome="$outcome" 'BEGIN { printf "%8s  %12.1f  %10.2f  %s\n", size, kib / 1024, ns / 1e9, outcome }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
  end=""
  rm -rf "$run"
done
