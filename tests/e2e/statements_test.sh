#!/usr/bin/env bash
# Statements from the real mxvar over a period loaded with mxvfile load: a statement of 40
# charges over two pages, a credit to pay, an account paid in full, one with no activity; the
# letterhead typed into the company form.
#   statements_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup statements "$1" "$2"
cat >"$work/accounts.csv" <<'EOF'
account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag
A100,ADAMS HARDWARE SUPPLY,410 OAK AVENUE,,,,,40,100,0,0,0,01,Y,Y
B200,BAKER FAMILY DENTAL,22 ELM STREET,,,,,0,-20,0,0,100,02,Y,Y
C300,CARTER LANDSCAPING INC,9 RIVER ROAD,,,,,0,0,0,0,50,01,Y,N
D400,DIAZ BOOKS AND GIFTS,77 MARKET SQUARE,,,,,0,0,0,0,0,02,N,Y
EOF
{
  echo "account_no,date,reference,other_amount,description,amount,type,tax_amount,tax_code"
  for ((i = 1; i <= 40; i++)); do printf 'A100,03-15-24,R%03d,0,ITEM %d,1,C,0,01\n' "$i" "$i"; done
  echo "B200,03-18-24,CHK877,0,Payment,100,P,0,02"
  echo "C300,03-22-24,CHK1040,0,Payment,50,P,0,01"
} >"$work/period.csv"
"$mxvfile" load "$data/MXVARACT.DAT" "$work/accounts.csv" >/dev/null
"$mxvfile" load "$data/MXVARPRD.DAT" "$work/period.csv" >/dev/null

start_program
await 22 25 "Press any key to continue..."
press Enter
await 6 5 "LINE 1" 6 26
for line in "NORTHWIND GARDEN CENTER" "1 DEPOT ROAD" "LINCOLN, NE 68502" "" 4025550199 "NET 30"; do
  if [[ -n "$line" ]]; then typein "$line"; fi
  press Enter
done
typein "PLEASE REMIT WITHIN 30 DAYS"
press F10
await 13 30 "1. Charges Menu"
press 4
await 13 39 "[ PERIOD MENU ]"
press 4
await 7 25 "Beginning Account No. " 7 47
press Enter
await 13 22 " Date to Print: " 13 39
typein "04-01-2024"; press Enter
await 13 22 " Minimum to Print: " 13 42
press Enter
await 14 15 "               Press  ENTER  when ready."
press Enter
take_print statements
check_print statements statements/statements.txt
check_status_file '"N","N","Y","N",.01'
await 13 39 "[ PERIOD MENU ]"
press 8
await 13 30 "1. Charges Menu"
press Escape
end_program 0

tmux_lib_finish
