#!/usr/bin/env bash
# The customer pick list in the real mxvar: F2 at the payment screen's account prompt, part of
# a name typed into the list, Enter, and the payment is saved on that customer.
#   pick_list_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup pick_list "$1" "$2"

printf '"ACME SUPPLY CO","","","","","",""\r\n' >"$data/MXVARCNM.DAT"
cat >"$work/accounts.csv" <<'CSV'
account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag
A100,Smith Hardware,,,,,,0,120.5,0,0,0,07,Y,Y
B200,Jones Lumber,,,,,,0,80,0,0,0,07,Y,Y
C300,Café Müller,,,,,,0,0,0,0,0,07,Y,Y
CSV
"$mxvfile" load "$data/MXVARACT.DAT" "$work/accounts.csv" >/dev/null

start_program
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press 2
await 13 37 "[ PAYMENTS MENU ]"
press 1
await 13 22 " Account No.  " 13 36
press F2
await 3 34 "[ CUSTOMERS ]"
check_at "every customer listed, in account order" 6 9 "A100          Smith Hardware"
check_at "the accented name shown" 8 23 "Café Müller"
typein "lumb"
await 4 9 "FIND: lumb"
check_at "only the customer found" 6 9 "$(printf "%-14s%-37s%12s" B200 "Jones Lumber" 80.00)"
check_at "nothing under it" 7 9 "$(spaces 30)"
press Enter
await 13 36 "B200        "
press Enter
await 4 40 "B200" 19 2
check_at "the payment form of the customer picked" 8 25 "Jones Lumber"
press Enter Enter Enter
await 19 69 "      0.00" 19 69
typein "75"
press F10
await 13 22 " Account No.  " 13 36
press Escape
await 13 37 "[ PAYMENTS MENU ]"
press 5
await 13 30 "1. Charges Menu"
press Escape
end_program 0
check "the payment saved on B200" \
  "$("$mxvfile" dump "$data/MXVARTRN.DAT" | tr -d '\r' | tail -n +2 | awk -F, '{gsub(/ +$/, "", $1); gsub(/ +$/, "", $2); print $1 "," $2 "," $6 "," $7}')" \
  "B200,Jones Lumber,75,P"

tmux_lib_finish
