#!/usr/bin/env bash
# scripts/prepare-data.sh, which scripts/run.sh runs before each start: a new folder gets its
# store and screen files, and a later start leaves them as they are; with the books on a server
# (MXV_DATABASE), once mxvfile init has made its record files, every start and every other
# machine's folder goes through, where each one once ran init again and stopped at its refusal.
#   prepare_data_test.sh MXVFILE SOURCE_DIR     (MXV_TEST_POSTGRES: the tests' server's socket folder)
set -uo pipefail
mxvfile=$1 source_dir=$2
work=$(mktemp -d)
schema=prepare_$$
server="host=${MXV_TEST_POSTGRES:-} dbname=postgres user=mxv"
trap 'rm -rf "$work"; psql -XAtq -d "$server" -c "DROP SCHEMA IF EXISTS $schema CASCADE" >/dev/null 2>&1' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { if [[ "$2" == "$3" ]]; then echo "ok: $1"; else fail "$1: got '$2', expected '$3'"; fi; }
prepare() {
  "$source_dir/scripts/prepare-data.sh" "$mxvfile" "$1" >"$work/out" 2>"$work/err"
  status=$?
}

unset MXV_DATABASE
prepare "$work/books"
check "a new folder: status" "$status" 0
[[ -f "$work/books/MXVAR.DB" && -f "$work/books/MXVHGIN.SCR" ]] && echo "ok: its store and screens" ||
  fail "no store or screens in the new folder: $(cat "$work/err")"
before=$(cd "$work/books" && md5sum * | tr '\n' ' ')
prepare "$work/books"
check "the next start: status" "$status" 0
check "the next start: nothing said" "$(cat "$work/err")" ""
check "the next start: the files as they were" "$(cd "$work/books" && md5sum * | tr '\n' ' ')" "$before"

[[ -n "${MXV_TEST_POSTGRES:-}" ]] || { echo "FAIL: MXV_TEST_POSTGRES is not set"; exit 1; }
psql -XAtq -v ON_ERROR_STOP=1 -d "$server" -c "CREATE SCHEMA $schema" || exit 1
export MXV_DATABASE="$server options='-c search_path=$schema'"
"$mxvfile" init "$work/first" >/dev/null || fail "mxvfile init on the server"
for folder in first first second; do
  prepare "$work/$folder"
  check "books on the server, $folder folder: status" "$status" 0
  check "books on the server, $folder folder: nothing said" "$(cat "$work/err")" ""
done
[[ -d "$work/second" && ! -e "$work/second/MXVAR.DB" ]] && echo "ok: no store of the second folder's own" ||
  fail "the second folder: $(ls -A "$work/second" 2>&1)"

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
