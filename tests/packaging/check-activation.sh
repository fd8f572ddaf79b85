#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-activation.sh, run by check-packages.sh on a private session bus that knows the unpacked
# kerbo package's D-Bus service (KERBO_ROOT): a call to org.kerbo.Kerbo starts Kerbo, and with
# none running `kerbo --capture` is the Kerbo that captures.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# The process that owns org.kerbo.Kerbo, empty when none does.
owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.kerbo.Kerbo 2>/dev/null |
    sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
stop() {
  kill "$1"
  while kill -0 "$1" 2>/dev/null; do sleep 0.1; done
}

# A desktop shortcut's gdbus call starts Kerbo and reaches it.
[ -z "$(owner)" ] || fail "a Kerbo runs before the call"
gdbus call --session --dest org.kerbo.Kerbo --object-path /org/kerbo/Kerbo \
  --method org.kerbo.Kerbo.ShowSettings >/dev/null || fail "the call did not start Kerbo"
pid=$(owner)
[ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe")" = "$KERBO_ROOT/usr/lib/kerbo/Kerbo" ] ||
  fail "org.kerbo.Kerbo is not the packaged Kerbo (process '$pid')"
echo "gdbus call: the bus started Kerbo"
stop "$pid"

# With none running, kerbo --capture takes the name itself and captures.
"$KERBO_ROOT/usr/bin/kerbo" --capture screen >/dev/null 2>&1 &
capture=$!
for _ in $(seq 1 600); do
  [ "$(owner)" = "$capture" ] && break
  kill -0 "$capture" 2>/dev/null || fail "kerbo --capture screen ended without becoming Kerbo"
  sleep 0.1
done
[ "$(owner)" = "$capture" ] || fail "kerbo --capture screen did not take the name"
echo "kerbo --capture screen: it runs as Kerbo"
stop "$capture"
