#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh KERBO KERBO-SERVER OUT: the software centres' screenshots, taken from a real run
# of the built programs on a private X server (Xvfb with openbox and a tray, a session bus and a
# keyring of its own): the settings as the first start shows them, the editor with a capture and
# its annotations, and the upload dialog with the account's groups. Writes settings.png,
# editor.png and upload.png into OUT. Never touches the user's own settings, keyring or desktop.
set -euo pipefail
kerbo=$(realpath "$1")
server=$(realpath "$2")
out=$3
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"

work=$(mktemp -d "${TMPDIR:-/tmp}/kerbo-screenshots.XXXXXX")
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if declare -F kerbo_env_stop >/dev/null; then kerbo_env_stop; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "screenshots.sh: $*" >&2
  exit 1
}

mkdir -p "$work/home" "$work/config/Kerbo" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES WAYLAND_DISPLAY

source "$top/scripts/desktop-env.sh"
kerbo_env_init
kerbo_env_start_bus
kerbo_env_start_x 1280x800
export DISPLAY=$KERBO_TEST_DISPLAY DBUS_SESSION_BUS_ADDRESS=$KERBO_TEST_DBUS QT_QPA_PLATFORM=xcb

# waits_for WHAT COMMAND...: runs the command until it succeeds (at most a minute).
waits_for() {
  local what=$1 i
  shift
  for i in $(seq 1 600); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no $what"
}
window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
has_window() { [ -n "$(window "$1")" ]; }

# The team's service with an account and its upload groups.
email=ann@example.com
password='a long password'
printf '%s\n' "$password" | "$server" user add --create --data "$work/service" --email "$email" --account-type 1 >/dev/null
for group in "Design reviews" "Bug reports" "Release 1.1"; do
  "$server" group add --data "$work/service" --email "$email" --title "$group" >/dev/null
done
"$server" serve --data "$work/service" --listen 127.0.0.1:0 >"$work/server.log" 2>&1 &
pids+=($!)
waits_for "service" grep -q 'listening on http://127.0.0.1:' "$work/server.log"
port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$work/server.log" | head -n 1)
printf '[General]\nServiceUrl=http://127.0.0.1:%s\n' "$port" >"$work/config/Kerbo/Kerbo.conf"

# Something to capture: a page of release notes in a window of its own.
convert -size 760x460 xc:white -fill '#1f3b57' -draw 'rectangle 0,0 760,56' \
  -font DejaVu-Sans-Bold -pointsize 24 -fill white -annotate +24+37 'Release checklist' \
  -font DejaVu-Sans -pointsize 18 -fill '#222222' \
  -annotate +40+110 '1.  Translations complete for every language' \
  -annotate +40+150 '2.  Packages pass lintian' \
  -annotate +40+190 '3.  Screenshots for the software centre' \
  -annotate +40+230 '4.  Release notes in the metainfo' \
  -fill '#e8eef4' -draw 'rectangle 40,280 720,420' -fill '#4a6b8a' \
  -draw 'rectangle 70,380 130,410' -draw 'rectangle 160,340 220,410' \
  -draw 'rectangle 250,310 310,410' -draw 'rectangle 340,360 400,410' \
  -draw 'rectangle 430,300 490,410' "$work/page.png"
xsetroot -solid '#5f7f99'
display -title 'Release checklist' -geometry +240+120 "$work/page.png" &
pids+=($!)
waits_for "page window" has_window 'Release checklist'

# The first start asks for the account.
"$kerbo" >"$work/kerbo.log" 2>&1 &
pids+=($!)
waits_for "settings dialog" has_window 'Kerbo Settings'
settings=$(window 'Kerbo Settings')
xdotool mousemove --sync --window "$settings" 190 78 click 1
xdotool type --delay 10 "$email"
xdotool key Tab
xdotool type --delay 10 "$password"
import -window "$settings" -frame "$out/settings.png"
xdotool key Return
waits_for "stored account" grep -q "^Username=$email" "$work/config/Kerbo/Kerbo.conf"
# The notice that the service took the account, put away before the capture.
notice() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kerbo$'); do
    xdotool getwindowgeometry --shell "$id" | grep -q '^HEIGHT=[0-9]\{3\}$' && echo "$id" && return 0
  done
  return 1
}
waits_for "notice of the account" notice
xdotool windowactivate --sync "$(notice)" key Return
waits_for "the notice to close" sh -c "! xdotool search --onlyvisible --name '^Kerbo\$' getwindowgeometry --shell %@ | grep -q '^HEIGHT=[0-9]\{3\}\$'"

# A capture of the whole screen with an arrow, a rectangle and a note.
"$kerbo" --capture screen
editor_open() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kerbo$'); do
    xdotool getwindowgeometry --shell "$id" | grep -qx 'WIDTH=1280' && echo "$id" && return 0
  done
  return 1
}
waits_for "editor" editor_open
editor=$(editor_open)
waits_for "editor in front" sh -c "[ \"\$(xdotool getactivewindow)\" = $editor ]"
drag() { xdotool mousemove --sync "$1" "$2" mousedown 1 mousemove --sync "$3" "$4" mouseup 1; }
xdotool key ctrl+r
drag 270 200 760 390
xdotool key ctrl+a
drag 980 560 780 420
xdotool key ctrl+t
xdotool mousemove --sync 900 580 click 1
xdotool type --delay 10 'Ship it!'
# The pen's button in the toolbar leaves the note.
xdotool mousemove --sync 99 12 click 1
import -window root "$out/editor.png"

# Escape hands the picture to the upload dialog, which logs in and offers the groups.
xdotool key Escape
waits_for "upload dialog" has_window 'Upload'
upload=$(window 'Upload')
xdotool type --delay 10 'Release checklist'
import -window "$upload" -frame "$out/upload.png"
for shot in settings editor upload; do
  [ -s "$out/$shot.png" ] || fail "no $shot.png"
done
