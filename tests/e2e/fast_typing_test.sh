#!/usr/bin/env bash
# A short session typed at full speed, each burst sent to the terminal at once: names typed
# over what a form offers, "1,000", a bad date and a trailing minus. Every stored field is what
# was meant, or the program refused the typing where it can be seen and stored nothing.
#   fast_typing_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup fast_typing "$1" "$2"
# The whole burst in one send-keys: tmux hands the keys over as fast as it can.
burst() { tm send-keys -t "$session" "$@"; }

start_program
await 22 25 "Press any key to continue..."
press Enter
await 6 5 "LINE 1" 6 26
typein "ACME SUPPLY"
press F10
await 13 30 "1. Charges Menu"

# An account, then two charges: the second reference is typed over the first one carried over,
# the second description over the first.
burst 3 1 A100 Enter "ACE CO" F10 Escape 4 \
  1 1 A100 Enter "1,000" Enter Enter Enter Enter "03-08-24" Enter INV1004 Enter "ACE ORDER" F10 \
  A100 Enter "-25" Enter Enter Enter Enter "03-09-24" Enter CM17 Enter "CREDIT NOTE" F10
await 13 22 " Account No.  " 13 36

# A date that is no date: refused on row 25, the keys typed after it thrown away, nothing saved.
burst A100 Enter 5 Enter Enter Enter Enter "02-30-24" F10 A100 Enter 7 F10
await 25 12 "Validation error: Esc to abort, any other key to continue."
check_at "bad date kept to be corrected" 21 2 "02-30-24"
press Escape
await 13 22 " Account No.  " 13 36

# A trailing minus: refused at the key, the rest of the burst with it.
burst A100 Enter "5-" Enter F10 A100 Enter 9 F10
await 25 16 " A sign can only be typed first. Please re-enter. "
check_at "the amount as typed before the minus" 16 10 "5     0.00"
press Escape
await 25 28 "DISCARD CHANGES?  Y/N  " 25 51
typein y; press Enter
await 13 22 " Account No.  " 13 36
burst Escape 6 Escape
end_program 0

check_dump MXVARACT.DAT fast_typing/accounts.csv
check_dump MXVARTRN.DAT fast_typing/pending.csv
tmux_lib_finish
