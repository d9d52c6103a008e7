#!/usr/bin/env bash
# tools/store-trials.sh [SECONDS]
# Floods the sign-in of a store on SQLite from 200 connections, beside a player who holds a token: straight at the store
# from 20 addresses, and then through the sample proxy of docs/store.md, as it stands there, from 20 addresses. The
# store runs under a stack limit of 128 KiB. Prints what the player waited and the most memory that the store took.
# Not part of ./check: run it by hand. It listens only on loopback.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
source tools/setup.sh
if ! command -v nginx >/dev/null; then
    # Left to itself, the package would start a server for the whole machine.
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo 'exit 101' | "${as_root[@]}" install -m 755 /dev/stdin /usr/sbin/policy-rc.d
    install_missing nginx || true
    "${as_root[@]}" rm -f /usr/sbin/policy-rc.d
fi
install_missing "${game_packages[@]}" openssl python3
build release yunjie-store

work=$(mktemp -d)
pids=()
clean_up() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap clean_up EXIT

store() {
    rm -f "$work"/store.sqlite*
    (ulimit -s 128 && exec build/yunjie-store --database "$work/store.sqlite" --listen 127.0.0.1:0 "$@") \
        >"$work/store.out" 2>"$work/store.log" &
    store_pid=$!
    pids+=("$store_pid")
    until grep -q listening "$work/store.out" 2>/dev/null; do sleep 0.1; done
    store_address=$(awk '{print $3}' "$work/store.out")
}

peak() { awk '/VmHWM/ {printf "%.0f MB\n", $2 / 1000}' "/proc/$store_pid/status"; }

echo "Straight at the store:"
store
python3 tools/store-flood.py "$store_address" --seconds "$seconds"
echo "the store took at most $(peak); accounts: $(grep -c registered "$work/store.log")"
kill "$store_pid"

echo "Through the sample proxy:"
store --trusted-proxy 127.0.0.1
openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout "$work/store.key" \
    -out "$work/store.pem" 2>/dev/null
proxy_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sed -n '/^```nginx$/,/^```$/p' docs/store.md | sed '1d;$d' |
    sed "s#/etc/ssl/store#$work/store#; s#listen 443#listen 127.0.0.1:$proxy_port#; s#127.0.0.1:8640#${store_address#http://}#" \
        >"$work/sample.conf"
cat >"$work/nginx.conf" <<END
daemon off;
pid $work/nginx.pid;
error_log $work/nginx.log;
worker_processes 2;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $work/body;
    proxy_temp_path $work/proxy;
    include $work/sample.conf;
}
END
nginx -c "$work/nginx.conf" -e "$work/nginx.log" &
pids+=($!)
until python3 -c "import socket; socket.create_connection(('127.0.0.1', $proxy_port))" 2>/dev/null; do sleep 0.1; done
python3 tools/store-flood.py "https://127.0.0.1:$proxy_port" --seconds "$seconds"
echo "the store took at most $(peak); accounts: $(grep -c registered "$work/store.log")"
