#!/usr/bin/env bash
# A throw-away PostgreSQL for the tests, kept whole in one folder and reached on the loopback alone.
#   tools/postgres.sh start DIR     makes it there if it is new, starts it and prints its URL
#   tools/postgres.sh stop DIR
#   tools/postgres.sh restart DIR   on the same port, so its URL stays good
set -euo pipefail

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

(($# == 2)) || fail "usage: ${0##*/} start|stop|restart DIR"
command=$1
folder=$(readlink -f "$2")
bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
[[ -x $bin/pg_ctl ]] || fail "PostgreSQL's programs are not installed (Debian's package: postgresql)"

# The server refuses to run as root.
as_owner=()
if ((EUID == 0)); then as_owner=(runuser -u postgres --); fi

url() {
    echo "postgresql://postgres@127.0.0.1:$(cat "$folder/port")/postgres"
}

in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

create() {
    mkdir -p "$folder"
    ((EUID != 0)) || chown postgres: "$folder"
    "${as_owner[@]}" "$bin/initdb" --pgdata "$folder/data" --username postgres --auth trust --encoding UTF8 \
        --locale C >"$folder/initdb.log" 2>&1 || fail "initdb failed: $(tail -n 3 "$folder/initdb.log")"
    # The fault tests need what is acknowledged to be on disk.
    cat >>"$folder/data/postgresql.conf" <<EOF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$folder'
fsync = on
synchronous_commit = on
max_connections = 300
EOF
}

# On that port; false when it does not come up, most likely because the port was taken meanwhile.
launch() {
    echo "$1" >"$folder/port"
    "${as_owner[@]}" "$bin/pg_ctl" --pgdata "$folder/data" --log "$folder/server.log" --wait --options "-p $1" \
        start >/dev/null
}

running() {
    "${as_owner[@]}" "$bin/pg_ctl" --pgdata "$folder/data" status >/dev/null 2>&1
}

start() {
    local port tries
    [[ -f $folder/data/PG_VERSION ]] || create
    if running; then
        url
        return
    fi
    for ((tries = 0; tries < 20; tries++)); do
        port=$((20000 + RANDOM % 40000))
        if ! in_use "$port" && launch "$port"; then
            url
            return
        fi
    done
    fail "it does not start: $(tail -n 3 "$folder/server.log")"
}

stop() {
    running || return 0
    "${as_owner[@]}" "$bin/pg_ctl" --pgdata "$folder/data" --mode fast --wait stop >/dev/null
}

case $command in
    start) start ;;
    stop) stop ;;
    restart)
        stop
        launch "$(cat "$folder/port")" || fail "it does not start again: $(tail -n 3 "$folder/server.log")"
        ;;
    *) fail "usage: ${0##*/} start|stop|restart DIR" ;;
esac
