#!/usr/bin/env bash
# tools/store-trials.sh [SECONDS] [TRIAL...]
# Tries a store on SQLite as strangers would, beside an honest player: each trial straight at the store, and then
# through the sample proxy of docs/store.md, as it stands there, with the store behind it as --trusted-proxy. Each has a
# store of its own, under a stack limit of 128 KiB. tools/store-trials.py says what each trial does, and prints the
# honest player's calls, errors and waits beside those of the player alone, and whether each claim held.
#
# The trials are flood, memory, churn, disk, slow, owner and http, and all of them run where none is named. memory
# runs the store under 300 MiB of address space and then under 1000; memory:N under N MiB alone. disk gives the store a
# tmpfs of its own, of $STORE_TRIALS_DISK (384M unless set), where it may mount one, so that half of its room is less
# than one address may hold; elsewhere it gives the store a --size-cap of half that. SECONDS is how long the strangers
# go on in each trial; each has a length of its own otherwise. Prints the most memory that each store took. Exits with
# 1 if a claim failed. Not part of ./check: run it by hand. It listens only on loopback.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=()
if [[ ${1-} =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    seconds=(--seconds "$1")
    shift
fi
trials=("$@")
((${#trials[@]})) || trials=(flood memory churn disk slow owner http)
for trial in "${trials[@]}"; do
    [[ $trial =~ ^(flood|memory(:[0-9]+)?|churn|disk|slow|owner|http)$ ]] || {
        echo "There is no trial $trial; see $0." >&2
        exit 2
    }
done
disk_size=${STORE_TRIALS_DISK:-384M}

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
store_pid='' proxy_pid='' mounted=''
stop() {
    for pid in $store_pid $proxy_pid; do kill "$pid" 2>/dev/null || true; done
    for pid in $store_pid $proxy_pid; do wait "$pid" 2>/dev/null || true; done
    store_pid='' proxy_pid=''
}
clean_up() {
    stop
    [[ -z $mounted ]] || umount "$mounted" || sudo -n umount "$mounted" || true
    rm -rf "$work"
}
trap clean_up EXIT

# store DATABASE MEMORY_MIB [OPTION...]: MEMORY_MIB may be empty, for no limit.
store() {
    local database=$1 memory=$2
    shift 2
    rm -f "$database"*
    (
        ulimit -s 128
        [[ -z $memory ]] || ulimit -v $((memory * 1024))
        exec build/yunjie-store --database "$database" --listen 127.0.0.1:0 "$@"
    ) >"$work/store.out" 2>"$work/store.log" &
    store_pid=$!
    until grep -q listening "$work/store.out" 2>/dev/null; do
        kill -0 "$store_pid" 2>/dev/null || {
            echo "The store did not start:" >&2
            cat "$work/store.log" >&2
            return 1
        }
        sleep 0.1
    done
    store_address=$(awk '{print $3}' "$work/store.out")
}

peak() { awk '/VmHWM/ {printf "%.0f MB\n", $2 / 1000}' "/proc/$store_pid/status"; }

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout "$work/store.key" \
    -out "$work/store.pem" 2>/dev/null

# Starts the sample proxy in front of the store that runs.
proxy() {
    proxy_port=$(free_port)
    sed -n '/^```nginx$/,/^```$/p' docs/store.md | sed '1d;$d' |
        sed "s#/etc/ssl/store#$work/store#; s#listen 443#listen 127.0.0.1:$proxy_port#; s#127.0.0.1:8640#${store_address#http://}#" \
            >"$work/sample.conf"
    # As root, nginx would hand its connections to nobody, who cannot write bodies into the work folder.
    cat >"$work/nginx.conf" <<END
$( ((EUID != 0)) || echo 'user root;')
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
    proxy_pid=$!
    until python3 -c "import socket; socket.create_connection(('127.0.0.1', $proxy_port))" 2>/dev/null; do
        sleep 0.1
    done
}

# The disk trial's store has a small disk of its own, or else a cap, so that its bound is within reach.
disk_setting='' disk_cap=''
disk_store() {
    if [[ -z $disk_setting ]]; then
        mkdir -p "$work/disk"
        local as_root=()
        ((EUID == 0)) || as_root=(sudo -n)
        if "${as_root[@]}" mount -t tmpfs -o "size=$disk_size,mode=700,uid=$EUID" tmpfs "$work/disk" 2>/dev/null; then
            mounted=$work/disk
            disk_setting="on a tmpfs of $disk_size of its own, with no --size-cap"
        else
            disk_cap=$(($(numfmt --from=iec "$disk_size") / 2 >> 10 << 10))
            disk_setting="with --size-cap $((disk_cap >> 10))K, since no tmpfs could be mounted"
        fi
    fi
    database=$work/disk/store.sqlite
    if [[ -n $disk_cap ]]; then
        options+=(--size-cap "$((disk_cap >> 10))K")
        trial_options+=(--size-cap "$disk_cap")
    fi
    setting=", $disk_setting"
}

failed=()
# attempt TRIAL ROUTE [MEMORY_MIB]: ROUTE is straight or proxy.
attempt() {
    local trial=$1 route=$2 memory=${3-} url options=()
    local database=$work/store.sqlite setting='' trial_options=()
    [[ $trial != disk ]] || disk_store
    [[ -z $memory ]] || setting=", under $memory MiB of address space"
    [[ $route == straight ]] || options+=(--trusted-proxy 127.0.0.1)
    store "$database" "$memory" "${options[@]}"
    url=$store_address
    if [[ $route == proxy ]]; then
        proxy
        url=https://127.0.0.1:$proxy_port
    fi
    echo
    echo "== $trial, $([[ $route == straight ]] && echo straight at the store || echo through the sample proxy)$setting"
    python3 tools/store-trials.py "$trial" "$url" "${seconds[@]}" "${trial_options[@]}" --log "$work/store.log" \
        --database "$database" --program build/yunjie-store || failed+=("$trial${memory:+:$memory} $route")
    if [[ $route == proxy ]]; then
        grep -h '\[\(crit\|alert\|emerg\)\]' "$work/nginx.log" | head -n 3 | sed 's/^/  the proxy: /' || true
    fi
    if kill -0 "$store_pid" 2>/dev/null; then
        echo "  the store took at most $(peak); accounts: $(grep -c registered "$work/store.log" || true)"
    else
        echo "  the store has ended. The end of its log:"
        tail -n 5 "$work/store.log" | sed 's/^/    /'
        failed+=("$trial${memory:+:$memory} $route: the store ended")
    fi
    stop
}

for trial in "${trials[@]}"; do
    limits=('')
    [[ $trial != memory* ]] || limits=(300 1000)
    [[ $trial != memory:* ]] || limits=("${trial#memory:}")
    for limit in "${limits[@]}"; do
        for route in straight proxy; do attempt "${trial%%:*}" "$route" "$limit"; done
    done
done
echo
if ((${#failed[@]})); then
    printf 'Failed: %s\n' "${failed[@]}"
    exit 1
fi
echo "Every claim held."
