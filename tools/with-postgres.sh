#!/usr/bin/env bash
# Runs a command beside a private PostgreSQL cluster, whose address it finds in $YUNJIE_TEST_POSTGRES.
# The cluster opens no port, and goes away with this script.
set -euo pipefail
programs=$(find /usr/lib/postgresql/*/bin/initdb -printf '%h\n' 2>/dev/null | sort -V | tail -1) ||
    programs=$(pg_config --bindir)
cluster=$(mktemp -d "${TMPDIR:-/tmp}/yunjie-postgres-XXXXXX")
server=

clean_up() {
    [[ -z $server ]] || { kill -QUIT "$server" 2>/dev/null && wait "$server"; } || true
    rm -rf "$cluster"
}
trap clean_up EXIT

# The parent-death signal stops the server even if this script is killed. PostgreSQL refuses to run as root.
confined=(env --chdir="$cluster" setpriv --pdeathsig QUIT)
if ((EUID == 0)); then
    chown nobody "$cluster"
    confined+=(--reuid nobody --regid "$(id -g nobody)" --clear-groups)
fi

"${confined[@]}" "$programs/initdb" --pgdata data --username yunjie --auth trust --encoding UTF8 --locale C \
    --no-sync >/dev/null
"${confined[@]}" "$programs/postgres" -D data -k "$cluster" -c listen_addresses= -p 5432 \
    -c max_connections=$((100 + 40 * $(nproc))) &>"$cluster/log" &
server=$!
until "$programs/pg_isready" --quiet --host "$cluster" --port 5432 --username yunjie --dbname postgres; do
    kill -0 "$server" 2>/dev/null || { cat "$cluster/log" >&2 && exit 1; }
    sleep 0.1
done

YUNJIE_TEST_POSTGRES="postgresql://yunjie@/postgres?host=$cluster&port=5432" "$@"
