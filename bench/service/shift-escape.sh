#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times Kerbo's Shift+Escape upload, from the key press in the editor to the address dialog,
# against kerbo-server behind nginx with TLS as the README sets it up: on the loopback, and
# through a relay that holds every piece of data for half a round trip each way (a service
# 20 ms away, as one in the same country is). Each run starts Kerbo afresh on a private Xvfb
# screen (1920x1080, openbox, a tray, a desktop picture that makes a screenshot of about 1.7 MB)
# with a stored account, and makes ROUNDS uploads: the first logs in too, the others use the
# session (see bench_shiftescape.cpp).
#
#   bench/service/shift-escape.sh [RUNS] [ROUNDS]
#
# KERBO_BENCH_SCREEN sets the screen's size (1920x1080 when unset), the desktop picture scaled
# to it.
#
# nginx (Debian's nginx-light) is the bench's TLS front only; it is installed here when missing,
# never for the tests. KERBO_BENCH_BUILD names the build folder (build/bench).
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
rounds=${2:-6}
build=${KERBO_BENCH_BUILD:-build/bench}

scripts/install-deps.sh
if ! command -v nginx >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends nginx-light
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKERBO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 6 --target kerbo-server bench_shiftescape >/dev/null

source scripts/desktop-env.sh
kerbo_env_init
work="$kerbo_env_root/shift-escape"
mkdir -p "$work/data" "$work/tmp"
chmod 1777 "$work/tmp"
trap 'kerbo_env_stop' EXIT

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
server_port=$(free_port)
tls_port=$(free_port)
relay_port=$(free_port)

# A certificate for 127.0.0.1 that the bench's Kerbo trusts (bench_shiftescape --ca).
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

server="$build/server/kerbo-server"
printf 'bench password\n' | "$server" user add --create --data "$work/data" --email bench@example.org >/dev/null
"$server" serve --data "$work/data" --listen "127.0.0.1:$server_port" \
  --public-url "https://127.0.0.1:$tls_port" >"$work/server.log" 2>&1 &
kerbo_env_pids+=($!)

# The README's nginx server block, on a port of its own.
cat >"$work/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events {}
http {
    access_log off;
    client_body_temp_path $work/tmp/body;
    proxy_temp_path $work/tmp/proxy;
    server {
        listen 127.0.0.1:$tls_port ssl http2;
        server_name 127.0.0.1;
        ssl_certificate     $work/cert.pem;
        ssl_certificate_key $work/key.pem;
        client_max_body_size 64m;
        location / {
            proxy_pass http://127.0.0.1:$server_port;
            proxy_http_version 1.1;
            proxy_set_header Host \$host;
            proxy_set_header X-Forwarded-For \$proxy_add_x_forwarded_for;
            proxy_set_header Connection "";
            proxy_request_buffering off;
            proxy_read_timeout 300s;
        }
    }
}
CONF
nginx -p "$work" -c "$work/nginx.conf" -e "$work/nginx-error.log" &
kerbo_env_pids+=($!)

# Each piece of data goes on after half the round trip, in the order it came.
cat >"$work/relay.py" <<'PY'
import asyncio, sys
listen, target, half = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]) / 2000

async def pipe(reader, writer):
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()
    async def send():
        while True:
            due, data = await queue.get()
            await asyncio.sleep(max(0.0, due - loop.time()))
            if data is None:
                writer.close()
                return
            writer.write(data)
            await writer.drain()
    sender = asyncio.create_task(send())
    while data := await reader.read(65536):
        queue.put_nowait((loop.time() + half, data))
    queue.put_nowait((loop.time() + half, None))
    await sender

async def serve(reader, writer):
    up_reader, up_writer = await asyncio.open_connection("127.0.0.1", target)
    await asyncio.gather(pipe(reader, up_writer), pipe(up_reader, writer), return_exceptions=True)

async def main():
    server = await asyncio.start_server(serve, "127.0.0.1", listen)
    async with server:
        await server.serve_forever()

asyncio.run(main())
PY
python3 "$work/relay.py" "$relay_port" "$tls_port" 20 &
kerbo_env_pids+=($!)

for port in "$server_port" "$tls_port" "$relay_port"; do
  for i in $(seq 1 100); do
    if python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
done

kerbo_env_start_bus
screen=${KERBO_BENCH_SCREEN:-1920x1080}
kerbo_env_start_x "$screen"
# What the screen shows, so the picture is the size of a real screenshot (about 1.7 MB as PNG):
# a pale gradient, a photograph-like patch and a task bar, in a window in front.
convert -size 700x450 -seed 7 plasma:fractal -blur 0x1 "$work/photo.png"
convert -size 1920x1080 gradient:'#dfe6ee-#f5f7fa' -fill white -draw 'rectangle 60,40 1060,1020' \
  "$work/photo.png" -geometry +1150+200 -composite -fill '#2b5797' -draw 'rectangle 0,1040 1920,1080' \
  -resize "$screen!" "$work/desktop.png"
DISPLAY="$KERBO_TEST_DISPLAY" display -geometry +0+0 -backdrop "$work/desktop.png" &
kerbo_env_pids+=($!)
DISPLAY="$KERBO_TEST_DISPLAY" xdotool search --sync --name Backdrop >/dev/null

echo "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$(git log -1 --format='%h %s' 2>/dev/null || echo "commit unknown")"
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", v[int((NR + 1) / 2)] }'; }
for row in "loopback|$tls_port" "20 ms round trip|$relay_port"; do
  IFS='|' read -r name port <<<"$row"
  firsts=()
  warms=()
  zlibs=()
  for run in $(seq 1 "$runs"); do
    home="$kerbo_env_root/bench-home-$port-$run"
    mkdir -p "$home/config/Kerbo" "$home/runtime"
    chmod 700 "$home/runtime"
    # The password digest is moved into the session's keyring at the first start.
    printf '[General]\nUsername=bench@example.org\nPassword=%s\nAutostart=false\nAutoupdate=false\nServiceUrl=https://127.0.0.1:%s\n' \
      "$(printf 'bench password' | md5sum | cut -d' ' -f1)" "$port" >"$home/config/Kerbo/Kerbo.conf"
    out=$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
      DISPLAY="$KERBO_TEST_DISPLAY" DBUS_SESSION_BUS_ADDRESS="$KERBO_TEST_DBUS" \
      QT_QPA_PLATFORM=xcb timeout 300 "$build/bench/service/bench_shiftescape" \
      --ca "$work/cert.pem" --rounds "$rounds")
    firsts+=("$(echo "$out" | sed -n 's/^first: \([0-9.]*\) ms$/\1/p')")
    zlibs+=("$(echo "$out" | sed -n 's/^zlib: \([0-9.]*\) ms$/\1/p')")
    warms+=($(echo "$out" | sed -n 's/^round \([0-9]*\): \([0-9.]*\) ms$/\1 \2/p' |
      awk '$1 > 1 { print $2 }'))
  done
  printf '%-18s first upload (logs in): median %s ms of %d runs (%s)\n' "$name" \
    "$(printf '%s\n' "${firsts[@]}" | median)" "$runs" "${firsts[*]}"
  printf '%-18s later uploads: median %s ms of %d\n' "$name" \
    "$(printf '%s\n' "${warms[@]}" | median)" "${#warms[@]}"
  printf '%-18s zlib level 1 on one core, the same picture: median %s ms\n' "$name" \
    "$(printf '%s\n' "${zlibs[@]}" | median)"
done
