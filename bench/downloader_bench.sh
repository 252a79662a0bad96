#!/bin/bash
# Downloader benchmark: one loopback nginx, one run, ratios against reference tools.
#   bench/downloader_bench.sh <build folder> [game size in MiB, default 1024]
# Prints name=value lines:
#   install_vs_limit       fresh install speed / the limit max(curl fetching the same pack bytes
#                          into the page cache, dd writing as many bytes with fdatasync) (target >= 0.9)
#   install_vs_curl        fresh install speed / curl fetching the same pack bytes
#   install_transfer_vs_curl  the same for the install's transfer phase alone (before its files
#                          are synced to the disk, which curl never does); durable_write_seconds
#                          is what dd with fdatasync needs for the same amount, for context
#   verify_vs_sha256sum    repair scan speed / sha256sum of the same files, page cache warm (target >= 2.5)
#   update_bytes_vs_changed bytes downloaded by an update after 20 small edits / bytes changed
#   update_budget_use      downloaded / (1.05 x changed + 192 KiB per edit) (target <= 1)
#   peak_rss_mib           peak resident memory of the downloading process (target <= 128)
#   pause_ms, stop_ms      how soon a pause and a stop take effect during the install (target <= 50)
#   shutdown_ms            how long dl_shutdown takes to join every thread with a job running (target <= 2000)
# The generated game data is kept in <build folder>/bench-downloader/ for the next run.
set -euo pipefail

BUILD=$(realpath "${1:?usage: downloader_bench.sh <build folder> [size MiB]}")
SIZE_MIB=${2:-1024}
EDITS=20
EDIT_BYTES=100
WORK=$BUILD/bench-downloader
PUBLISH=$BUILD/tools/publisher/orv-publish
DOWNLOAD=$BUILD/downloader/orv-download
CONTROL=$BUILD/bench/orv-downloader-control-bench
for program in "$PUBLISH" "$DOWNLOAD" "$CONTROL"; do
    [ -x "$program" ] || { echo "missing $program: build orv-publish and orv-download first" >&2; exit 1; }
done
command -v nginx >/dev/null || { echo "nginx is not installed (apt-get install nginx-light)" >&2; exit 1; }

now() { date +%s.%N; }
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.3f}')" "$1" "$2"; }

mkdir -p "$WORK"
# Incompressible game data, generated once.
if [ ! -f "$WORK/data-$SIZE_MIB.done" ]; then
    rm -rf "$WORK/build" "$WORK"/data-*.done
    mkdir -p "$WORK/build/data"
    for part in 1 2 3 4; do
        head -c "$((SIZE_MIB / 4))M" /dev/urandom > "$WORK/build/data/part$part.pak"
    done
    touch "$WORK/data-$SIZE_MIB.done"
fi
# A throw-away key per run (the publisher refuses to replace a key by accident).
rm -rf "$WORK/content" "$WORK/game" "$WORK/curl" "$WORK/build2" "$WORK/nginx" "$WORK/control" "$WORK/key.pem"
mkdir -p "$WORK/content" "$WORK/curl" "$WORK/nginx"

"$PUBLISH" --generate-key "$WORK/key.pem" > "$WORK/public_key.txt"
"$PUBLISH" --build "$WORK/build" --content "$WORK/content" --key "$WORK/key.pem" > "$WORK/publish1.log"

PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$WORK/nginx/nginx.conf" <<CONF
user root;
worker_processes 1;
daemon off;
pid $WORK/nginx/nginx.pid;
error_log $WORK/nginx/error.log;
events { worker_connections 256; }
http {
    log_format bytes '\$body_bytes_sent \$request_uri';
    access_log $WORK/nginx/access.log bytes;
    sendfile on;
    tcp_nopush on;
    keepalive_requests 100000;
    client_body_temp_path $WORK/nginx;
    proxy_temp_path $WORK/nginx;
    fastcgi_temp_path $WORK/nginx;
    uwsgi_temp_path $WORK/nginx;
    scgi_temp_path $WORK/nginx;
    server {
        listen 127.0.0.1:$PORT;
        location /content/ { alias $WORK/content/; }
    }
}
CONF
nginx -c "$WORK/nginx/nginx.conf" &
NGINX_PID=$!
trap 'kill $NGINX_PID 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    curl -s -o /dev/null "http://127.0.0.1:$PORT/content/channels/live/latest" && break
    sleep 0.1
done

export ORV_DOWNLOADER_CONFIG=$WORK/downloader.json
printf '{"content_url": "http://127.0.0.1:%s/content/", "channel": "live", "public_key": "%s"}\n' \
    "$PORT" "$(sed -n 's/^public_key=//p' "$WORK/public_key.txt")" > "$ORV_DOWNLOADER_CONFIG"

# The server side reads from the page cache in both runs.
cat "$WORK"/content/packs/* > /dev/null

# Reference: one curl process fetching every pack (the same bytes the install needs).
urls=()
for pack in "$WORK"/content/packs/*; do
    urls+=(-o "$WORK/curl/$(basename "$pack")" "http://127.0.0.1:$PORT/content/packs/$(basename "$pack")")
done
start=$(now)
curl -s --fail "${urls[@]}"
curl_seconds=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(now)")
rm -rf "$WORK/curl"

start=$(now)
"$DOWNLOAD" --stats update "$WORK/game" > "$WORK/install.log"
install_seconds=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(now)")
install_rss=$(sed -n 's/^peak_rss_kib=//p' "$WORK/install.log")
# Transfer part of the install (download, hash, write) before the files are synced to the disk.
transfer_seconds=$(sed -n 's/^phase: Verifying (at \([0-9.]*\) s)$/\1/p' "$WORK/install.log")

# Context: how long the disk takes to write the same amount durably (the install must sync
# its files before renaming them; curl never syncs).
start=$(now)
dd if=/dev/zero of="$WORK/durable.bin" bs=4M count="$((SIZE_MIB / 4))" conv=fdatasync status=none
durable_seconds=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(now)")
rm -f "$WORK/durable.bin"

# Verify: both read the installed files from the page cache.
cat "$WORK"/game/data/* > /dev/null
start=$(now)
sha256sum "$WORK"/game/data/* > /dev/null
sha_seconds=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(now)")
start=$(now)
"$DOWNLOAD" --stats repair "$WORK/game" > "$WORK/repair.log"
repair_seconds=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(now)")
repair_rss=$(sed -n 's/^peak_rss_kib=//p' "$WORK/repair.log")

# Control latencies, against the same server while installs run.
"$CONTROL" "$WORK/control" > "$WORK/control.log"
rm -rf "$WORK/control"

# Update: a second build with small edits spread over the files.
cp -r "$WORK/build" "$WORK/build2"
python3 - "$WORK/build2/data" "$EDITS" "$EDIT_BYTES" <<'PY'
import os, random, sys
folder, edits, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
random.seed(20)
files = sorted(os.listdir(folder))
for _ in range(edits):
    path = os.path.join(folder, random.choice(files))
    offset = random.randrange(0, os.path.getsize(path) - size)
    with open(path, "r+b") as f:
        f.seek(offset)
        f.write(os.urandom(size))
PY
"$PUBLISH" --build "$WORK/build2" --content "$WORK/content" --key "$WORK/key.pem" > "$WORK/publish2.log"
lines_before=$(wc -l < "$WORK/nginx/access.log")
"$DOWNLOAD" --stats update "$WORK/game" > "$WORK/update.log"
update_rss=$(sed -n 's/^peak_rss_kib=//p' "$WORK/update.log")
update_bytes=$(tail -n +"$((lines_before + 1))" "$WORK/nginx/access.log" | awk '{ sum += $1 } END { print sum + 0 }')
changed_bytes=$((EDITS * EDIT_BYTES))
budget=$(python3 -c "print(1.05 * $changed_bytes + 192 * 1024 * $EDITS)")
cmp -s <(cat "$WORK"/build2/data/*) <(cat "$WORK"/game/data/*) || { echo "update result differs from build 2" >&2; exit 1; }

peak_kib=$(printf '%s\n' "$install_rss" "$repair_rss" "$update_rss" | sort -n | tail -1)
echo "game_mib=$SIZE_MIB"
echo "curl_seconds=$curl_seconds"
echo "install_seconds=$install_seconds"
limit_seconds=$(python3 -c "import sys; print(max(float(sys.argv[1]), float(sys.argv[2])))" "$curl_seconds" "$durable_seconds")
echo "install_vs_limit=$(ratio "$limit_seconds" "$install_seconds")"
echo "install_vs_curl=$(ratio "$curl_seconds" "$install_seconds")"
echo "install_transfer_vs_curl=$(ratio "$curl_seconds" "$transfer_seconds")"
echo "durable_write_seconds=$durable_seconds"
echo "sha256sum_seconds=$sha_seconds"
echo "verify_seconds=$repair_seconds"
echo "verify_vs_sha256sum=$(ratio "$sha_seconds" "$repair_seconds")"
echo "update_bytes=$update_bytes"
echo "changed_bytes=$changed_bytes"
echo "update_bytes_vs_changed=$(ratio "$update_bytes" "$changed_bytes")"
echo "update_budget_use=$(ratio "$update_bytes" "$budget")"
cat "$WORK/control.log"
echo "peak_rss_mib=$(python3 -c "print(round($peak_kib / 1024, 1))")"
