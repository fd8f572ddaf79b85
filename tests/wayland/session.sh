#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# session.sh PROGRAM [ARGS...]: runs one test program in a Wayland session of its own: a
# headless sway with one output, PipeWire, and a private session bus on which the desktop portal
# (xdg-desktop-portal with its wlroots backend) starts when it is first asked. isolate.sh runs
# it for the tests labelled wayland.
#
# KERBO_WAYLAND_SCALE (default 1) is the output's scale: its logical size is 1280x720 whatever
# the scale. KERBO_WAYLAND_KERBO_PLATFORM=xcb lets sway run Xwayland, whose display the test
# gets as DISPLAY, and asks the test to run Kerbo on X11 there (KERBO_TEST_KERBO_PLATFORM).
# KERBO_WAYLAND_COMPOSITOR=weston runs a headless Weston in sway's place, which offers the
# portal no screenshots; KERBO_WAYLAND_PORTAL=none leaves the desktop portal out of the bus.
#
# sway refuses to run as root, so the session and the test run as an unprivileged user that is
# created here once. The portal's wlroots backend writes every screenshot to /tmp/out.png, so
# the session gets a /tmp of its own, in a mount namespace: test runs side by side never read
# each other's pictures.
set -euo pipefail

user=kerbo-wayland-test
scale=${KERBO_WAYLAND_SCALE:-1}
kerbo_platform=${KERBO_WAYLAND_KERBO_PLATFORM:-wayland}
size=$((1280 * scale))x$((720 * scale))
compositor=${KERBO_WAYLAND_COMPOSITOR:-sway}
portal=${KERBO_WAYLAND_PORTAL:-yes}

if [ "${1:-}" != "--inside" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "session.sh: the Wayland session needs root to create its user and its own /tmp" >&2
    exit 77
  fi
  exec unshare --mount --propagation private "$0" --inside "$@"
fi
shift
# The outer /tmp stays reachable under /run, and whatever the test needs from it (a build or a
# source tree there) comes back at its own place on top of the new /tmp.
outer=$(mktemp -d /run/kerbo-wayland.XXXXXX)
mount --bind /tmp "$outer"
mount -t tmpfs -o mode=1777 kerbo-wayland-tmp /tmp
for path in "$1" "$PWD" "$(dirname "$0")"; do
  path=$(realpath -m "$path")
  case "$path" in
    /tmp/*)
      top=${path#/tmp/}
      top=${top%%/*}
      if [ ! -e "/tmp/$top" ]; then
        mkdir "/tmp/$top"
        mount --bind "$outer/$top" "/tmp/$top"
      fi
      ;;
  esac
done

for attempt in 1 2 3 4 5; do
  id "$user" >/dev/null 2>&1 && break
  # Another test run may be creating it at the same moment.
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
    2>/dev/null || sleep 1
done
id "$user" >/dev/null

if ! setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups -- test -x "$1"; then
  echo "session.sh: $user cannot run $1; every folder above it must be readable by all" >&2
  exit 1
fi

root=/tmp/session
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime" "$root/tmp"
chown -R "$user" "$root"
chmod 700 "$root/runtime"

xwayland=disable
if [ "$kerbo_platform" = xcb ]; then
  xwayland=force
  # Where X servers put their sockets, as the system makes it.
  mkdir -p -m 1777 /tmp/.X11-unix
fi
cat >"$root/sway.conf" <<CONF
output HEADLESS-1 mode $size scale $scale position 0 0 bg #204060 solid_color
# sway's own colours, named here for the test that waits for the window in front to show so.
client.focused #4c7899 #285577 #ffffff #2e9ef4 #285577
xwayland $xwayland
CONF

pids=()
stop() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  # The portals the bus started end with their connection to it.
  umount "$outer" 2>/dev/null && rmdir "$outer"
}
trap stop EXIT
# A run ended from outside (a timeout) takes its session down too.
trap 'exit 143' TERM INT HUP

# Only what the session needs: nothing of the caller's desktop, bus or display leaks in.
session_env=(HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
  XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
  PATH=/usr/local/bin:/usr/bin:/bin XDG_CURRENT_DESKTOP="$compositor" XDG_SESSION_TYPE=wayland
  LANG=C.UTF-8 NO_AT_BRIDGE=1 GTK_A11Y=none)
# setpriv changes user in place (runuser would stay in between as a parent that does not pass
# signals on), so the pids kept here are the session's own processes.
as_user() {
  setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups -- env -i "${session_env[@]}" "$@"
}
# spawn_as_user LOG COMMAND...: in the background, the subshell becoming the command itself.
spawn_as_user() {
  local log=$1
  shift
  (exec setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups -- \
    env -i "${session_env[@]}" "$@" >"$log" 2>&1) &
  pids+=($!)
}

log="$root/$compositor.log"
if [ "$compositor" = weston ]; then
  spawn_as_user "$log" weston --backend=headless-backend.so --width=1280 --height=720 \
    --socket=wayland-1 --idle-time=0
else
  spawn_as_user "$log" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$root/sway.conf"
fi
socket=""
sway_ipc=""
for _ in $(seq 1 100); do
  socket=$(cd "$root/runtime" && ls wayland-? 2>/dev/null | head -1 || true)
  [ "$compositor" = sway ] && sway_ipc=$(ls "$root"/runtime/sway-ipc.*.sock 2>/dev/null | head -1 || true)
  [ -n "$socket" ] && { [ "$compositor" = weston ] || [ -n "$sway_ipc" ]; } && break
  sleep 0.1
done
if [ -z "$socket" ] || { [ "$compositor" = sway ] && [ -z "$sway_ipc" ]; }; then
  echo "session.sh: $compositor did not start:" >&2
  cat "$log" >&2
  exit 1
fi
session_env+=(WAYLAND_DISPLAY="$socket")
[ -n "$sway_ipc" ] && session_env+=(SWAYSOCK="$sway_ipc")
if [ "$kerbo_platform" = xcb ]; then
  # Xwayland's socket, in this session's own /tmp.
  x_socket=""
  for _ in $(seq 1 100); do
    x_socket=$(ls /tmp/.X11-unix/ 2>/dev/null | head -1 || true)
    [ -n "$x_socket" ] && break
    sleep 0.1
  done
  if [ -z "$x_socket" ]; then
    echo "session.sh: sway started no Xwayland:" >&2
    cat "$root/sway.log" >&2
    exit 1
  fi
  session_env+=(DISPLAY=":${x_socket#X}")
fi

# The portal's wlroots backend ends at start when no PipeWire runs.
spawn_as_user "$root/pipewire.log" pipewire
for _ in $(seq 1 100); do
  [ -S "$root/runtime/pipewire-0" ] && break
  sleep 0.1
done

# The bus hands the session's environment to the portals it starts. Without the portal, it
# finds none of the system's services to start (the session bus's own configuration always
# names the system's folder of them).
bus_config=(--session)
if [ "$portal" = none ]; then
  cat >"$root/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$root/runtime</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  bus_config=(--config-file="$root/bus.conf")
fi
out=$(as_user dbus-daemon "${bus_config[@]}" --fork --print-address=1 --print-pid=1)
session_env+=(DBUS_SESSION_BUS_ADDRESS="$(echo "$out" | sed -n 1p)")
pids+=("$(echo "$out" | sed -n 2p)")

# An unlocked keyring, as a desktop has from the log-in on: Kerbo keeps the account's password
# there. It reads the password of its fresh login keyring from standard input.
(exec setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups -- \
  env -i "${session_env[@]}" gnome-keyring-daemon --foreground --unlock --components=secrets \
  < <(printf 'kerbo-test') >"$root/keyring.log" 2>&1) &
pids+=($!)
for _ in $(seq 1 100); do
  if as_user gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true; then
    break
  fi
  sleep 0.1
done

# On a desktop the portal runs from the log-in on; here it starts now, and its first start may
# wait out a D-Bus timeout on one of its backends.
if [ "$portal" != none ] && [ "$compositor" = sway ] && ! as_user gdbus call --session --timeout 60 --dest org.freedesktop.portal.Desktop \
  --object-path /org/freedesktop/portal/desktop \
  --method org.freedesktop.DBus.Properties.Get org.freedesktop.portal.Screenshot version >/dev/null; then
  echo "session.sh: the desktop portal offers no Screenshot interface" >&2
  exit 1
fi

status=0
as_user QT_QPA_PLATFORM=wayland KERBO_TEST_TMP="$root/tmp" KERBO_TEST_KERBO_PLATFORM="$kerbo_platform" \
  "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "== $compositor log" >&2
  tail -20 "$log" >&2
fi
exit "$status"
