# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test and run scripts: starts a private X server with a window manager and
# a system tray, a private session bus and an unlocked keyring, all torn down by
# kerbo_env_stop. Nothing here touches the user's own desktop, bus or keyring.

kerbo_env_pids=()
kerbo_env_root=""

kerbo_env_free_display() {
  local n
  for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

# kerbo_env_start_x WIDTHxHEIGHT: exports KERBO_TEST_DISPLAY. Before the window manager
# starts it applies, when set: KERBO_ENV_MONITORS, RandR monitors that split the screen
# ("left:1280x800+0+0 *right:1024x768+1280+0", the one marked * primary), and KERBO_ENV_DPI,
# the desktop's Xft.dpi (192 scales by 2). KERBO_ENV_TRAY=0 leaves the tray out.
# KERBO_ENV_DISPLAY=N takes display :N, and fails when it is taken, instead of the first free
# number from 90 on.
kerbo_env_start_x() {
  local size=${1:-1920x1080}
  local chosen=${KERBO_ENV_DISPLAY:-}
  local n pid i up attempt attempts=5
  if [ -n "$chosen" ]; then
    attempts=1
    if [ -e "/tmp/.X${chosen}-lock" ] || [ -e "/tmp/.X11-unix/X${chosen}" ]; then
      echo "desktop-env: display :$chosen is already taken" >&2
      return 1
    fi
  fi
  # Another test run may pick the same free number at the same moment: try the next one then.
  for attempt in $(seq 1 "$attempts"); do
    n=${chosen:-$(kerbo_env_free_display)}
    # -noreset: the monitors and resources set below outlive the clients that set them.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -ac -noreset >"$kerbo_env_root/xvfb.log" 2>&1 &
    pid=$!
    up=0
    for i in $(seq 1 100); do
      if ! kill -0 "$pid" 2>/dev/null; then break; fi
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then up=1; break; fi
      sleep 0.1
    done
    if [ "$up" = 1 ]; then break; fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ "$up" != 1 ]; then
    echo "desktop-env: could not start Xvfb" >&2
    return 1
  fi
  kerbo_env_pids+=("$pid")
  export KERBO_TEST_DISPLAY=":$n"
  kerbo_env_split_screen ":$n" "${KERBO_ENV_MONITORS:-}" || return 1
  if [ -n "${KERBO_ENV_DPI:-}" ]; then
    echo "Xft.dpi: $KERBO_ENV_DPI" | DISPLAY=":$n" xrdb -merge || return 1
  fi
  HOME="$kerbo_env_root/wm-home" DISPLAY=":$n" openbox >"$kerbo_env_root/openbox.log" 2>&1 &
  kerbo_env_pids+=($!)
  # Tests place and focus windows at once: wait until the window manager has taken the screen.
  for i in $(seq 1 100); do
    if DISPLAY=":$n" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      break
    fi
    sleep 0.1
  done
  if [ "${KERBO_ENV_TRAY:-1}" = 0 ]; then
    return 0
  fi
  HOME="$kerbo_env_root/wm-home" DISPLAY=":$n" trayer --edge top --align right --widthtype pixel --width 96 \
    --heighttype pixel --height 24 --SetDockType true >"$kerbo_env_root/tray.log" 2>&1 &
  kerbo_env_pids+=($!)
  sleep 0.5
}

# kerbo_env_split_screen DISPLAY "name:WxH+X+Y ...": one RandR monitor for each, in place of
# the single one Xvfb has; the first takes over Xvfb's output, a leading * marks the primary.
kerbo_env_split_screen() {
  local display=$1 monitor name geometry w h rest output=screen
  local -a monitors
  read -ra monitors <<<"$2"
  for monitor in "${monitors[@]}"; do
    name=${monitor%%:*}
    geometry=${monitor#*:}
    w=${geometry%%x*}
    rest=${geometry#*x}
    h=${rest%%+*}
    # Physical sizes for a 96 dpi screen; the toolkit scales by Xft.dpi, not by these.
    DISPLAY=$display xrandr --setmonitor "$name" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+${rest#*+}" \
      "$output" || return 1
    output=none
  done
}

# kerbo_env_start_bus: exports KERBO_TEST_DBUS, with an unlocked gnome-keyring on it whose
# keyrings live in a throw-away home, or in KERBO_ENV_KEYRING_HOME when that is set: a keyring
# kept there is opened again by the next start, with what it holds.
kerbo_env_start_bus() {
  # The bus hands its environment to every service it starts on demand (a second keyring
  # daemon among them), so it too sees only throw-away folders, never the user's own.
  local home="${KERBO_ENV_KEYRING_HOME:-$kerbo_env_root/keyring-home}"
  local runtime="$kerbo_env_root/keyring-runtime"
  mkdir -p "$home/.local/share" "$home/.config" "$home/.cache" "$runtime"
  chmod 700 "$runtime"
  local -a private_env=(HOME="$home" XDG_DATA_HOME="$home/.local/share"
    XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$runtime")
  local out
  out=$(env "${private_env[@]}" dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export KERBO_TEST_DBUS=$(echo "$out" | sed -n 1p)
  kerbo_env_pids+=($(echo "$out" | sed -n 2p))
  # In the foreground the daemon is our child, so it can be stopped with the rest; it reads the
  # password that unlocks its login keyring (made with it at the first start) from standard
  # input.
  printf 'kerbo-test' | env "${private_env[@]}" DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS" \
    gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$kerbo_env_root/keyring.log" 2>&1 &
  kerbo_env_pids+=($!)
  local i
  for i in $(seq 1 50); do
    if DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS" dbus-send --session --print-reply \
      --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
      return 0
    fi
    sleep 0.1
  done
  echo "desktop-env: the keyring did not come up" >&2
  return 1
}

kerbo_env_init() {
  kerbo_env_root=$(mktemp -d "${TMPDIR:-/tmp}/kerbo-env.XXXXXX")
  mkdir -p "$kerbo_env_root/wm-home"
}

kerbo_env_stop() {
  local p
  for p in "${kerbo_env_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${kerbo_env_pids[@]}"; do wait "$p" 2>/dev/null || true; done
  # Ends with success even when there was nothing to remove: scripts under `set -e` call it
  # from their EXIT trap.
  if [ -n "$kerbo_env_root" ]; then rm -rf "$kerbo_env_root"; fi
}
