#!/usr/bin/env bash
# A store that exists but may not be read (restored with the wrong owner, say) is an
# input/output failure naming the file, through the error handler, never "not a record file"
# nor a missing file. Run as root, the program runs as an unprivileged user, for whom the mode
# bits count.
#   unreadable_store_test.sh MXVAR_HEADLESS MXVFILE    (exits 77, skipped, with no such user)
set -euo pipefail
headless=$1
mxvfile=$2
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v runuser >/dev/null && id nobody >/dev/null 2>&1 || exit 77
  as_user=(runuser -u nobody --)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
data=$work/books
"$mxvfile" init "$data" >/dev/null
printf '"ACME SUPPLY CO","","","","","",""\r\n' >"$data/MXVARCNM.DAT"
printf '"N","N","N","N",.01\r\n' >"$data/MXVARSTA.DAT"
chmod 777 "$data"
chmod 644 "$data"/*
chmod 000 "$data/MXVAR.DB"
printf '{Enter}{Enter}' >"$work/keys"
chmod 644 "$work/keys"

fail() { echo "FAIL: $*" >&2; exit 1; }

set +e
dump_error=$(cd "$data" && "${as_user[@]}" "$mxvfile" dump MXVARACT.DAT 2>&1 >/dev/null)
dump_rc=$?
(cd "$data" && "${as_user[@]}" "$headless" --keys "$work/keys" --screens "$data/screens.txt" \
   2>"$work/err")
program_rc=$?
set -e

[ "$dump_rc" -ne 0 ] || fail "mxvfile dump of an unreadable store succeeded"
case "$dump_error" in
  *"not a record file"*|*"no such"*) fail "mxvfile dump: $dump_error" ;;
  *MXVAR.DB*) ;;
  *) fail "mxvfile dump does not name the store: $dump_error" ;;
esac
[ "$program_rc" -eq 1 ] || fail "mxvar ended with $program_rc, not through the error handler"
grep -q "ERROR  75 HAS OCCURRED!" "$data/screens.txt" ||
  fail "no file-access error on the screen: $(grep -v '^ *$' "$data/screens.txt" | tail -3)"
if grep -q "FILE NOT FOUND" "$data/screens.txt"; then fail "reported as a missing file"; fi
grep -q "MXVAR.DB" "$work/err" || fail "the message does not name the store: $(cat "$work/err")"
echo "unreadable store: reported as file-access error 75, naming MXVAR.DB"
