#!/usr/bin/env bash
# Installs what is missing, builds Kerbo and kerbo-server, starts the local service with a demo
# account and then Kerbo in the tray. Quitting Kerbo from its tray menu stops the service too.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKERBO_BUILD_TESTS=OFF -DKERBO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel --target Kerbo kerbo-server

server="$top/$build/server/kerbo-server"
kerbo="$top/$build/app/Kerbo"
data="$top/run-data"
listen=127.0.0.1:8642
email=demo@kerbo.local
mkdir -p "$data"
chmod 700 "$data"

# The demo account is made once; its password is random and kept beside the data.
if [ ! -s "$data/demo-password" ]; then
  password=$(head -c 12 /dev/urandom | base64 | tr -d '/+=' | head -c 12)
  printf '%s\n' "$password" | "$server" user add --data "$data" --email "$email" --account-type 1
  "$server" group add --data "$data" --email "$email" --title "Team" >/dev/null
  "$server" group add --data "$data" --email "$email" --title "Bug reports" >/dev/null
  (umask 077 && printf '%s\n' "$password" >"$data/demo-password")
fi
password=$(cat "$data/demo-password")

pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if declare -F kerbo_env_stop >/dev/null; then kerbo_env_stop; fi
}
trap cleanup EXIT

if curl -s -o /dev/null "http://$listen/api2/version"; then
  echo "A service already answers on $listen; using it."
else
  "$server" serve --data "$data" --listen "$listen" >>"$data/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do
    curl -s -o /dev/null "http://$listen/api2/version" && break
    sleep 0.1
  done
fi

echo
echo "  Local service:  http://$listen   (log: $data/server.log)"
echo "  Demo account:   $email"
echo "  Password:       $password"
echo

# Without a desktop (a plain console or ssh), run Kerbo on a private X server with a tray.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  source scripts/desktop-env.sh
  kerbo_env_init
  kerbo_env_start_x 1920x1080
  kerbo_env_start_bus
  export DISPLAY=$KERBO_TEST_DISPLAY
  export DBUS_SESSION_BUS_ADDRESS=$KERBO_TEST_DBUS
  echo "No desktop found: Kerbo runs on the private X display $DISPLAY with its own keyring."
fi

if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kerbo is in the tray. Bind 'kerbo --capture screen|region|window' to keys in your desktop's"
  echo "settings (see the README's Wayland section); the tray menu captures too."
else
  echo "Kerbo is in the tray. Ctrl+Super+D captures the screen, Ctrl+Super+R a region."
fi
"$kerbo"
