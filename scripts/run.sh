#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run.sh [--display :N]
#
# Installs what is missing, builds Kerbo and kerbo-server, starts the local service with a demo
# account and then Kerbo in the tray. Quitting Kerbo from its tray menu, or Ctrl+C here, stops
# the service and the private X server too.
#
#   --display :N  run Kerbo on a private X server with that display number, even on a desktop.
#                 Without it Kerbo runs on your desktop ($DISPLAY), or on a private X server
#                 when there is none; a $DISPLAY that nothing answers on is taken as the number
#                 for the private one.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

private_display=""
while [ $# -gt 0 ]; do
  case "$1" in
    --display) private_display=${2:-}; shift 2 || shift ;;
    --display=*) private_display=${1#--display=}; shift ;;
    -h | --help) sed -n '2,11s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown argument '$1' (try --help)" >&2; exit 2 ;;
  esac
done
if [ -n "$private_display" ] && [[ ! $private_display =~ ^:?[0-9]+$ ]]; then
  echo "run.sh: --display takes a display number such as :5, not '$private_display'" >&2
  exit 2
fi
private_display=${private_display#:}

# Only what building and running needs; the test tools come with scripts/test.sh.
scripts/install-deps.sh --run
if [ -z "$private_display" ] && [ -n "${DISPLAY:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
  if [[ $DISPLAY =~ ^:([0-9]+)(\.[0-9]+)?$ ]]; then
    private_display=${BASH_REMATCH[1]}
  fi
fi

# A private X server with a tray for Kerbo when asked for one or when there is no desktop (a
# plain console or ssh).
private_desktop=false
if [ -n "$private_display" ] || { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }; then
  private_desktop=true
  scripts/install-deps.sh --run --private-desktop
fi

build=build/release
configure() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKERBO_BUILD_TESTS=OFF -DKERBO_BUILD_BENCH=OFF "$@" >/dev/null
}
configure
cmake --build "$build" --parallel --target kerbo-server

server="$top/$build/server/kerbo-server"
kerbo="$top/$build/app/Kerbo"
data="$top/run-data"
email=demo@kerbo.local
mkdir -p "$data"
chmod 700 "$data"

# The demo account is made once; its password is random and kept beside the data.
if [ ! -s "$data/demo-password" ]; then
  password=$(head -c 12 /dev/urandom | base64 | tr -d '/+=' | head -c 12)
  printf '%s\n' "$password" | "$server" user add --create --data "$data" --email "$email" --account-type 1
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
  if [ ${#pids[@]} -gt 0 ]; then rm -f "$data/server.pid"; fi
  if declare -F kerbo_env_stop >/dev/null; then kerbo_env_stop; fi
}
trap cleanup EXIT

answers() { curl -s -o /dev/null --max-time 2 "http://127.0.0.1:$1/api2/version"; }
# The service another run of this script started on this data folder, still running.
own_service() {
  local pid
  pid=$(cat "$data/server.pid" 2>/dev/null) || return 1
  [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$server" ] &&
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "--data $data --listen 127.0.0.1:$1 "
}
# start_service PORT: starts the service (port 0: a free one) and sets $port to where it listens.
start_service() {
  local log="$data/server.log" i
  : >"$log"
  "$server" serve --data "$data" --listen "127.0.0.1:$1" >>"$log" 2>&1 &
  pids+=($!)
  echo "$!" >"$data/server.pid"
  for i in $(seq 1 100); do
    port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$log" | head -n 1)
    [ -n "$port" ] && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  cat "$log" >&2
  echo "run.sh: the local service did not start" >&2
  exit 1
}

port=8642
if ! answers "$port"; then
  start_service "$port"
elif own_service "$port"; then
  echo "The local service of an earlier run still answers on port $port; using it."
else
  echo "Something else answers on port $port; the local service takes a free port instead."
  start_service 0
fi

# Kerbo's built-in address is the service's; an address chosen in Kerbo's own settings wins.
service_url="http://127.0.0.1:$port"
configure -DKERBO_SERVICE_URL="$service_url"
cmake --build "$build" --parallel --target Kerbo Updater
chosen=$(sed -n 's/^ServiceUrl=//p' "${XDG_CONFIG_HOME:-$HOME/.config}/Kerbo/Kerbo.conf" 2>/dev/null || true)

echo
echo "  Local service:  $service_url   (log: $data/server.log)"
echo "  Demo account:   $email"
echo "  Password:       $password"
if [ -n "$chosen" ] && [ "$chosen" != "$service_url" ]; then
  echo "  Note: Kerbo's settings choose the service $chosen; set the Service address to"
  echo "        $service_url on the Connection tab to use the local one."
fi
echo

if $private_desktop; then
  source scripts/desktop-env.sh
  kerbo_env_init
  KERBO_ENV_DISPLAY=$private_display kerbo_env_start_x 1920x1080
  # The private keyring stays beside the service's data, so the password Kerbo keeps there is
  # there again at the next run.
  mkdir -p "$data/keyring"
  chmod 700 "$data/keyring"
  KERBO_ENV_KEYRING_HOME="$data/keyring" kerbo_env_start_bus
  export DISPLAY=$KERBO_TEST_DISPLAY
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE
  export DBUS_SESSION_BUS_ADDRESS=$KERBO_TEST_DBUS
  echo "Kerbo runs on the private X display $DISPLAY with its own keyring"
  echo "(a picture of it: import -display $DISPLAY -window root shot.png)."
fi

if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "$private_display" ]; then
  echo "Kerbo is in the tray. Bind 'kerbo --capture screen|region|window' to keys in your desktop's"
  echo "settings (see the README's Wayland section); the tray menu captures too."
else
  echo "Kerbo is in the tray. Ctrl+Super+D captures the screen, Ctrl+Super+R a region."
fi
echo "Quit it from its tray menu, or press Ctrl+C here: that stops the service too."
"$kerbo"
