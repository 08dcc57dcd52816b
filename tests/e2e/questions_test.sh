#!/usr/bin/env bash
# The questions that guard posting, interest charges and the period close, answered in the real
# mxvar: every answer but "Y" changes nothing; a rate above 18 % a year is warned about but kept.
# The accounts, the pending and the posted transactions are loaded with mxvfile load.
#   questions_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup questions "$1" "$2"
printf '"ACME SUPPLY CO","","","","","",""\r\n' >"$data/MXVARCNM.DAT"
cat >"$work/accounts.csv" <<'EOF'
account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag
A100,ADAMS HARDWARE SUPPLY,,,,,,25,60,10,5,40,01,Y,Y
B200,BAKER FAMILY DENTAL,,,,,,0,-20,0,0,0,02,Y,Y
EOF
cat >"$work/pending.csv" <<'EOF'
account_no,name,date,reference,description,amount,type,tax_amount,other_amount,tax_code
A100,ADAMS HARDWARE SUPPLY,03-05-24,INV1001,PIPE FITTINGS,100,C,6.25,0,01
B200,BAKER FAMILY DENTAL,03-18-24,CHK877,Payment,80,P,0,0,02
EOF
cat >"$work/period.csv" <<'EOF'
account_no,date,reference,other_amount,description,amount,type,tax_amount,tax_code
A100,03-01-24,INV0999,0,OPENING ORDER,25,C,0,01
A100,03-02-24,CHK2200,0,Payment,40,P,0,01
EOF
for file in accounts:MXVARACT pending:MXVARTRN period:MXVARPRD; do
  "$mxvfile" load "$data/${file#*:}.DAT" "$work/${file%%:*}.csv" >/dev/null
  "$mxvfile" dump "$data/${file#*:}.DAT" | tr -d '\r' >"$work/${file%%:*}.dump"
done
unchanged() {  # the three record files as loaded
  local file
  for file in accounts:MXVARACT pending:MXVARTRN period:MXVARPRD; do
    check "${file#*:}.DAT unchanged" "$("$mxvfile" dump "$data/${file#*:}.DAT" | tr -d '\r')" \
      "$(cat "$work/${file%%:*}.dump")"
  done
}
question() {  # question TEXT: the yes/no box asks TEXT, its reply field at row 13, column 65
  await 13 15 "$1" 13 65
  check_at "no is offered" 13 65 "N"
}

start_program
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"

# Posting with the reports not printed: Enter (no), "n", and Esc each leave everything.
press 1
await 13 37 "[ CHARGES MENU ]"
press 5
question "Final report not printed!  Continue anyway?  Y/N  "
press Enter
await 13 37 "[ CHARGES MENU ]"
press 5
question "Final report not printed!  Continue anyway?  Y/N  "
typein n; press Enter
await 13 37 "[ CHARGES MENU ]"

# Interest at 0.02 a month: the annual rate is warned about; "N" there ends before the rate is
# kept. "Y" keeps it at once, so Esc at the date that follows still leaves the new rate.
interest_at_two_per_cent() {
  press 3
  await 11 23 "Do you wish to continue?  Y/N  " 11 55
  typein Y; press Enter
  await 12 23 "Monthly percentage rate to be applied:" 12 62
  typein .02; press Enter
  await 15 23 "     Create interest charges anyway?  Y/N " 15 66
  check_at "the annual rate" 14 23 "ANNUAL PERCENTAGE RATE IS  24 %"
  check_at "the cancel line blanked" 13 23 "$(spaces 24)"
  check_at "the rate shown as typed, the longer default gone" 12 62 ".02    "
}
interest_at_two_per_cent
typein N; press Enter
await 13 37 "[ CHARGES MENU ]"
check_status_file '"N","N","N","N",.01'
interest_at_two_per_cent
typein Y; press Enter
await 17 29 "     Date to enter:" 17 49
check_status_file '"N","N","N","N",.02'
press Escape
await 13 37 "[ CHARGES MENU ]"
# The next time the stored rate is offered; Esc there ends the dialogue.
press 3
await 11 23 "Do you wish to continue?  Y/N  " 11 55
typein y; press Enter
await 12 23 "Monthly percentage rate to be applied:" 12 62
check_at "the stored rate offered" 12 62 " 0.020"
press Escape
await 13 37 "[ CHARGES MENU ]"
press 6
await 13 30 "1. Charges Menu"
press 2
await 13 37 "[ PAYMENTS MENU ]"
press 4
question "Final report not printed!  Continue anyway?  Y/N  "
press Escape
await 13 37 "[ PAYMENTS MENU ]"
press 5
await 13 30 "1. Charges Menu"

# The period close with nothing printed: three questions; "N" at the last changes nothing.
press 4
await 13 39 "[ PERIOD MENU ]"
press 5
question "Period report not printed!  Continue anyway? Y/N  "
typein Y; press Enter
question "STATEMENTS NOT PRINTED!!!  Continue anyway?  Y/N  "
typein Y; press Enter
question "This will clear the period data!  Continue?  Y/N  "
typein N; press Enter
await 13 39 "[ PERIOD MENU ]"
press 8
await 13 30 "1. Charges Menu"
press Escape
end_program 0
unchanged
check_status_file '"N","N","N","N",.02'

# Closed at last: the accounts aged, the period emptied, the pending transactions kept.
start_program
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press 4
await 13 39 "[ PERIOD MENU ]"
press 5
question "Period report not printed!  Continue anyway? Y/N  "
typein y; press Enter
question "STATEMENTS NOT PRINTED!!!  Continue anyway?  Y/N  "
typein y; press Enter
question "This will clear the period data!  Continue?  Y/N  "
typein y; press Enter
await 19 24 "CLOSED PERIOD: 2 ACCOUNTS AGED"
await 22 26 "Press any key to continue."
press Space
await 13 39 "[ PERIOD MENU ]"
press 8
await 13 30 "1. Charges Menu"
press Escape
end_program 0
check "MXVARACT.DAT aged" "$("$mxvfile" dump "$data/MXVARACT.DAT" | tr -d '\r' | tail -n +2 | cut -d, -f1,8-12)" \
  "A100,0,25,60,15,0
B200,0,0,-20,0,0"
check "MXVARPRD.DAT emptied" "$("$mxvfile" dump "$data/MXVARPRD.DAT" | tr -d '\r' | tail -n +2)" ""
check "MXVARTRN.DAT kept" "$("$mxvfile" dump "$data/MXVARTRN.DAT" | tr -d '\r')" "$(cat "$work/pending.dump")"

tmux_lib_finish
