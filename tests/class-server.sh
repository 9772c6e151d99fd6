#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PostgreSQL server for the tests of the class database: made by
# initdb in a temporary folder, reached on a Unix socket in that folder
# only (no TCP), run by a user who is not root (the server refuses root;
# CI runs as root, and then the server runs as Debian's user postgres).
#
#   class-server.sh start FILE    makes and starts one; FILE gets its folder
#   class-server.sh stop FILE     stops it and removes its folder
#   class-server.sh halt DIR      stops the server of DIR, keeping its data
#   class-server.sh resume DIR    starts it again
#
# Roles in it: postgres (trusted on the socket, makes the tests' databases)
# and password_check, which must give its password ("right"): the tests of
# a refused password log in as it.
set -euo pipefail

bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "class-server.sh: no PostgreSQL server (Debian's package postgresql)" >&2
  exit 1
fi

# Runs a command as the server's owner: root hands it to postgres.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

server_start() {
  as_owner "$bin/pg_ctl" -D "$1/data" -w -t 30 -l "$1/log" \
    -o "-k $1 -c listen_addresses='' -c fsync=off -c synchronous_commit=off" start >/dev/null
}

server_stop() {
  as_owner "$bin/pg_ctl" -D "$1/data" -w -t 30 -m fast stop >/dev/null
}

case "${1:-}" in
  start)
    dir=$(mktemp -d /tmp/zarandel-class-server.XXXXXX)
    chmod 755 "$dir"
    [ "$(id -u)" -ne 0 ] || chown postgres: "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -A trust -U postgres --no-sync >"$dir/initdb.log" 2>&1 || {
      cat "$dir/initdb.log" >&2; exit 1; }
    printf '%s\n' "local all password_check scram-sha-256" "local all all trust" |
      as_owner tee "$dir/data/pg_hba.conf" >/dev/null
    server_start "$dir" || { cat "$dir/log" >&2; exit 1; }
    "$bin/psql" -h "$dir" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
      -c "CREATE ROLE password_check LOGIN PASSWORD 'right'" >/dev/null
    printf '%s\n' "$dir" >"$2"
    ;;
  stop)
    [ -f "$2" ] || exit 0
    dir=$(cat "$2")
    server_stop "$dir" || true
    rm -rf "$dir" "$2"
    ;;
  halt) server_stop "$2" ;;
  resume) server_start "$2" ;;
  *)
    echo "usage: class-server.sh start|stop FILE, or halt|resume DIR" >&2
    exit 2
    ;;
esac
