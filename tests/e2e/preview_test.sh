#!/usr/bin/env bash
# The print preview on the real terminal: the charges report shown before it is printed, paged
# with PgDn, discarded with Esc (nothing printed, the report's flag stays "N", posting still
# asks) and, in a second run, sent with P (printed, the flag "Y").
#   preview_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup preview "$1" "$2"
printer_prefix=preview+
{
  echo "account_no,name,date,reference,description,amount,type,tax_amount,other_amount,tax_code"
  for ((i = 1; i <= 20; i++)); do printf 'A100,ADAMS HARDWARE,03-15-24,R%03d,ITEM %d,%d,C,0,0,01\n' "$i" "$i" "$i"; done
} >"$work/pending.csv"
"$mxvfile" load "$data/MXVARTRN.DAT" "$work/pending.csv" >/dev/null

charges_report() {
  await 13 30 "1. Charges Menu"
  press 1
  await 13 37 "[ CHARGES MENU ]"
  press 4
  await 25 1 " Page 1 of 2  Charges Report"
  check_at "preview: the keys on the status line" 25 37 "↑↓ PgUp PgDn Home End  P Print  Esc Discard "
  check_at "preview: page 1 from its first line" 2 3 "=========="
}

start_program
await 22 25 "Press any key to continue..."
press Enter
await 6 5 "LINE 1" 6 26
typein "ACME SUPPLY CO"
press F10
charges_report
press PageDown
await 2 3 "A100                 ADAMS HARDWARE"
check_at "preview: still page 1 a screen down" 25 1 " Page 1 of 2"
press PageDown PageDown
await 25 1 " Page 2 of 2  Charges Report"
press Escape
await 13 37 "[ CHARGES MENU ]"
check "discarded: nothing printed" "$([[ -e "$print_file" ]] && echo printed || echo none)" "none"
check_status_file '"N","N","N","N",.01'
press 5
await 13 15 "Final report not printed!  Continue anyway?  Y/N  " 13 65
typein n; press Enter
await 13 37 "[ CHARGES MENU ]"
press 6
await 13 30 "1. Charges Menu"
press Escape
end_program 0

start_program
await 22 25 "Press any key to continue..."
press Enter
charges_report
press P
await 13 37 "[ CHARGES MENU ]"
take_print charges
check "sent: two pages printed" "$(wc -l <"$prints/charges.txt")" "132"
check_status_file '"Y","N","N","N",.01'
press 6
await 13 30 "1. Charges Menu"
press Escape
end_program 0

tmux_lib_finish
