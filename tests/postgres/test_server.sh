#!/usr/bin/env bash
# The tests' own PostgreSQL server: `test_server.sh start DIR` makes a fresh cluster in DIR and
# starts it listening only on a Unix socket in DIR (no TCP port), as the postgres user (or nobody)
# when run as root, since the server refuses to run as root; `test_server.sh stop DIR` stops it
# and removes DIR. Clients reach it as `host=DIR dbname=postgres user=mxv`. `test_server.sh start DIR
# fsync` keeps the server's durability on, as a benchmark's figures want it.
set -euo pipefail
action=${1:?start or stop} dir=${2:?folder} durability=${3:-}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/pg_ctl" ] || { echo "no PostgreSQL server installed (scripts/install-deps.sh)" >&2; exit 1; }

owner=""
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  getent passwd postgres >/dev/null || owner=nobody
fi
as_owner() { if [ -n "$owner" ]; then runuser -u "$owner" -- "$@"; else "$@"; fi; }

stop() {
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  fi
  rm -rf "$dir"
}

case $action in
  start)
    stop
    mkdir -p "$dir"
    [ -z "$owner" ] || chown "$owner" "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -A trust -U mxv -E UTF8 --locale=C --no-sync \
      >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    # Durability costs the tests time and proves nothing of ours: the crash tests kill the
    # program, never the server.
    fsync="-c fsync=off"
    [ "$durability" != fsync ] || fsync=""
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' $fsync -c max_connections=200" \
      start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    ;;
  stop) stop ;;
  *) echo "usage: test_server.sh start DIR [fsync] | stop DIR" >&2; exit 64 ;;
esac
