#!/usr/bin/env bash
# The real mxvar ending on a fatal message: a missing record file at start, a printer that
# cannot be written in the middle of the work, a file-size limit reached by a charge. Each time the message stays readable in the
# terminal after the end, the terminal is given back and nothing typed before is lost.
#   fatal_paths_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup fatal-paths "$1" "$2"
printf '"ACME SUPPLY CO","","","","","",""\r\n' >"$data/MXVARCNM.DAT"

# The transaction file missing: a folder of the older layout without it (the other two are
# moved into the store at the start), the title, then the message, and the end.
fixture=$(cd "$(dirname "$0")/../records/fixtures/three_files" && pwd)
full=$data
data=$work/without-transactions
mkdir -p "$data"
cp "$full"/*.SCR "$full/MXVARCNM.DAT" "$fixture/MXVARACT.DAT" "$fixture/MXVARPRD.DAT" "$data/"
start_program
await 22 25 "Press any key to continue..."
press Enter
wait_for_file "$state/rc" || die "mxvar did not end without its transaction file"
end_program 1
# The message goes to standard error once the terminal is back, where it stays readable.
check "the message after the end" "$(cat "$state/err")" "MXVARTRN.DAT FILE NOT FOUND!"
check "the account file is closed again" "$("$mxvfile" dump "$data/MXVARACT.DAT" | head -c 10)" "account_no"
data=$full

# A printer that cannot be written: an account and a charge entered, then the listing asked for.
print_file=$work/no-such-folder/printer.txt
start_program
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press 3
await 13 37 "[ ACCOUNTS MENU ]"
press 1
await 13 22 " Account No.  " 13 36
typein "A100"; press Enter
await 5 41 "A100" 9 27
typein "ADAMS HARDWARE SUPPLY"
press F10
await 13 22 " Account No.  " 13 36
press Escape
await 13 37 "[ ACCOUNTS MENU ]"
press 4
await 13 30 "1. Charges Menu"
press 1
await 13 37 "[ CHARGES MENU ]"
press 1
await 13 22 " Account No.  " 13 36
typein "A100"; press Enter
await 4 40 "A100" 16 10
typein "25"; press Enter
press F10
await 13 22 " Account No.  " 13 36
press Escape
await 13 37 "[ CHARGES MENU ]"
press 4
wait_for_file "$state/rc" || die "mxvar did not end on the printer failure"
end_program 1
check "the message after the end" "$(head -1 "$state/err")" "DEVICE NOT READY ERROR!"
check "the account kept" "$("$mxvfile" dump "$data/MXVARACT.DAT" | tail -n +2 | cut -d, -f1,2)" "A100,ADAMS HARDWARE SUPPLY"
check "the charge kept" "$("$mxvfile" dump "$data/MXVARTRN.DAT" | tail -n +2 | cut -d, -f1,6,7)" "A100,25,C"
check_status_file '"N","N","N","N",.01'

# The terminal closed in the middle of a charge: the program ends through its closing path, the
# charge half typed is not stored, and the folder can be used again at once.
print_file=$work/printer.txt
start_program
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press 1
await 13 37 "[ CHARGES MENU ]"
press 1
await 13 22 " Account No.  " 13 36
typein "A100"; press Enter
await 4 40 "A100" 16 10
typein "99"
pid=$(cat "$state/pid")
tm kill-pane -t "$session"
session=""
for _ in $(seq "$wait_tries"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
check "mxvar ended with its terminal" "$(kill -0 "$pid" 2>/dev/null && echo running || echo ended)" "ended"
check "the half-typed charge not stored" "$("$mxvfile" dump "$data/MXVARTRN.DAT" | tail -n +2 | cut -d, -f1,6,7)" "A100,25,C"
start_program
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press Escape
end_program 0

# A file-size limit just above the record store's size, as prlimit sets one: charges are saved
# until the store must grow, and that charge ends the run on the full-disk message, the
# terminal given back and the charges saved before it kept.
limit=$(($(stat -c %s "$data/MXVAR.DB") + 1024))
printf '#!/bin/sh\nexec prlimit --fsize=%s "%s"\n' "$limit" "$mxvar" >"$work/limited.sh"
chmod +x "$work/limited.sh"
unlimited=$mxvar
mxvar=$work/limited.sh
start_program
mxvar=$unlimited
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press 1
await 13 37 "[ CHARGES MENU ]"
press 1
saved=0
for _ in $(seq 60); do
  await 13 22 " Account No.  " 13 36
  typein "A100"; press Enter
  await 4 40 "A100" 16 10
  typein "1"; press F10
  # Saved (the account prompt again), or the end of the run.
  for _ in $(seq "$wait_tries"); do
    [[ -s "$state/rc" || "$(text_at 13 22 14)" == " Account No.  " ]] && break
    sleep 0.1
  done
  [[ -s "$state/rc" ]] && break
  saved=$((saved + 1))
done
end_program 1
check "the message after the end" "$(head -1 "$state/err")" "DISK FULL ERROR!"
if ((saved > 0)); then echo "ok: $saved charges saved before the file had to grow"; else fail "no charge was saved"; fi
check "the charges saved before it kept, the last one not" \
  "$("$mxvfile" dump "$data/MXVARTRN.DAT" | tail -n +2 | cut -d, -f1,6 | sort | uniq -c | tr -s ' ')" \
  "$(printf ' %s A100,1\n 1 A100,25' "$saved")"

tmux_lib_finish
