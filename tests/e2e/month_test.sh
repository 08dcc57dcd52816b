#!/usr/bin/env bash
# A month of business in the real mxvar, the way a bookkeeper does it, one sitting per step:
# company lines; five accounts with opening balances; charges on two tax codes, one changed and
# one deleted; payments, one changed and one deleted; the charges and payments reports; both
# posted; interest charges at 0.015, posted; every period report, labels and statements; the
# period closed. After each sitting the record files are read back with mxvfile dump and every
# printout is compared with its hand-written page file (expected/month/).
#   month_test.sh MXVAR MXVFILE [postgres]   (exits 77, skipped, without tmux)
# With postgres the same month runs on the tests' PostgreSQL server, against the same files.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup month "$1" "$2" "${3:-sqlite}"

# --- the screens this run waits at ---------------------------------------------------------

main_menu() { await 12 35 "[ MAIN MENU ]"; await 13 30 "1. Charges Menu"; }
charges_menu() { await 13 37 "[ CHARGES MENU ]"; }
payments_menu() { await 13 37 "[ PAYMENTS MENU ]"; }
accounts_menu() { await 13 37 "[ ACCOUNTS MENU ]"; }
period_menu() { await 13 39 "[ PERIOD MENU ]"; }
# The account-number prompt under the title bar TITLE.
account_prompt() { await 7 30 "$1"; await 13 22 " Account No.  " 13 36; }
beginning_account() {  # the beginning-account question, answered with its default
  await 7 25 "Beginning Account No. " 7 47
  check_at "beginning account offered" 7 47 "A100"
  press Enter
}
print_date() {  # the print-date question: DATE typed, or the remembered date taken with Enter
  await 13 22 " Date to Print: " 13 39
  if [[ -n "$1" ]]; then typein "$1"; else check_at "print date remembered" 13 39 "03-31-2024"; fi
  press Enter
}
minimum_amount() {
  await 13 22 " Minimum to Print: " 13 42
  check_at "minimum offered" 13 42 "0.99"
  press Enter
}

# A sitting: the program started, its title passed, the main menu up; and its end with Esc.
sitting() { start_program; await 22 25 "Press any key to continue..."; press Enter; main_menu; }
stand_up() { main_menu; press Escape; end_program 0; }

clear_field() { press $(repeat "DC " "$1"); }
value() { if [[ -n "$1" ]]; then typein "$1"; fi; press Enter; }

# new_account NO NAME ADDRESS1 ADDRESS2 ADDRESS3 PHONE TAX LABEL INTEREST COMMENTS B30 B60 B90:
# each field typed in order and left with Enter (empty: the shown value kept); Enter on the last
# balance saves.
new_account() {
  typein "$1"
  press Enter
  await 5 41 "${1^^}" 9 27
  check_at "$1: the new-account form's name starts empty" 9 27 "$(spaces 35)"
  shift
  local field
  for field in "$@"; do value "$field"; done
  account_prompt "  CUSTOMER ACCOUNTS  "
}
# charge ACCOUNT AMOUNT TAX OTHER CODE DATE REFERENCE DESCRIPTION: Enter on the description saves.
charge() {
  typein "$1"
  press Enter
  await 4 40 "$1" 16 10
  value "$2"; value "$3"; value "$4"; value "$5"
  value "$6"
  clear_field 8; value "$7"
  clear_field 42; value "$8"
  account_prompt "      CHARGES       "
}
# payment ACCOUNT DATE REFERENCE AMOUNT: the description offered is kept; Enter on the amount saves.
payment() {
  typein "$1"
  press Enter
  await 4 40 "$1" 19 2
  check_at "$1: a payment's reference starts empty" 19 13 "        "
  value "$2"; value "$3"; value ""; value "$4"
  account_prompt "      PAYMENTS      "
}
# A report printed from a menu: its print job taken once the menu MENU is back, then compared.
report() {  # report NAME EXPECTED MENU [unpaged]
  take_print "$1"
  check_print "$1" "$2" "${4:-paged}"
  "$3"
}
# A run's total box (ROW of its last line), dismissed with a key.
run_total() { await "$1" 26 "Press any key to continue."; press Space; }
no_print_left() { check "nothing else printed" "$([[ -e "$print_file" ]] && echo printed || echo none)" "none"; }

# --- 1. The company lines, asked for at the first start -------------------------------------

start_program
await 22 25 "Press any key to continue..."
press Enter
await 6 5 "LINE 1" 6 26
typein "ACME SUPPLY CO"; press Enter
typein "123 MAIN STREET"; press Enter
typein "SPRINGFIELD, IL 62701"; press Enter
typein "ACCOUNTS DEPARTMENT"; press Enter
await 12 26 "(   )   -" 12 27
typein "2175550100"; press Enter
typein "TERMS: NET 30 DAYS"; press Enter
typein "THANK YOU FOR YOUR BUSINESS"
press F10
await 3 31 "[ ACME SUPPLY CO ]"
stand_up
check "MXVARCNM.DAT" "$(setting_bytes MXVARCNM.DAT | tr -d '\r')" \
  '"ACME SUPPLY CO","123 MAIN STREET","SPRINGFIELD, IL 62701","ACCOUNTS DEPARTMENT","(217)555-0100","TERMS: NET 30 DAYS","THANK YOU FOR YOUR BUSINESS"'
check_status_file '"N","N","N","N",.01'

# --- 2. Five accounts with opening balances; C300 takes no interest, D400 no label ----------

sitting
press 3; accounts_menu
press 1; account_prompt "  CUSTOMER ACCOUNTS  "
new_account a100 "ADAMS HARDWARE SUPPLY" "410 OAK AVENUE" "SPRINGFIELD, IL 62702" "" 2175550111 01 "" "" \
  "NET 30" 200 150 100
new_account B200 "BAKER FAMILY DENTAL" "22 ELM STREET" "SUITE 4" "CHATHAM, IL 62629" 2175550122 02 "" "" \
  "" 80 "" ""
new_account C300 "CARTER LANDSCAPING INC" "9 RIVER ROAD" "PETERSBURG, IL 62675" "" 2175550133 01 "" n \
  "NO LATE CHARGES" 300 120.5 ""
new_account D400 "DIAZ BOOKS AND GIFTS" "77 MARKET SQUARE" "ATHENS, IL 62613" "" 2175550144 02 n "" \
  "" "" 45.25 60
new_account E500 "EVANS PLUMBING" "5 CANAL STREET" "ROCHESTER, IL 62563" "" 2175550155 01 "" "" \
  "NEW CUSTOMER" "" "" ""
# A number typed by mistake: saved, then deleted from its change form with F4.
new_account X999 "MISTAKE" "" "" "" "" "" "" "" "" "" "" ""
typein "X999"; press Enter
await 9 27 "MISTAKE" 9 27
press F4
await 13 22 " DELETE THIS RECORD?  Y/N  " 13 49
typein y; press Enter
account_prompt "  CUSTOMER ACCOUNTS  "
# An existing number opens the change form with its values; Esc, once confirmed, leaves it
# unchanged.
typein "C300"; press Enter
await 9 27 "CARTER LANDSCAPING INC" 9 27
check_at "C300 change form: interest mark" 16 57 "N"
check_at "C300 change form: balances and total" 21 15 "    300.00       120.50         0.00        420.50"
typein "CHANGED"
press Escape
await 25 28 "DISCARD CHANGES?  Y/N  " 25 51
typein y; press Enter
account_prompt "  CUSTOMER ACCOUNTS  "
press Escape; accounts_menu
press 4
stand_up
check_dump MXVARACT.DAT month/accounts_opened.csv
check_dump MXVARTRN.DAT empty_pending.csv

# --- 3. Charges on tax codes 01 and 02; E500's changed after an F6 walk, C300's deleted ------

sitting
press 1; charges_menu
press 1; account_prompt "      CHARGES       "
# A letter in the amount is refused with its message on row 25; the next key clears it.
typein A100; press Enter
await 4 40 "A100" 16 10
typein x
await 25 12 " Only digits, signs and blanks allowed. Please re-enter. " 16 10
check_at "the refused letter is not stored" 16 10 "      0.00"
press Escape
account_prompt "      CHARGES       "
charge A100 100 6.25 "" "" 03-05-24 INV1001 "PIPE FITTINGS"
charge B200 75 5.63 "" "" 03-08-24 INV1002 "CLEANING SUPPLIES"
charge A100 40 2.5 5 "" 03-12-24 INV1003 "VALVES AND DELIVERY"
charge C300 60 "" "" "" 03-14-24 INV1004 "MULCH"
charge D400 20 1.5 "" "" 03-15-24 INV1005 "GREETING CARDS"
charge E500 1250 78.13 "" "" 03-18-24 INV1006 "WATER HEATER"
press Escape; charges_menu
press 2; account_prompt "   CHARGE CHANGES   "
typein D400; press Enter
await 6 29 "D400" 11 39
check_at "D400's charge shown" 11 39 "     20.00"
press F6
await 6 29 "E500" 11 39
check_at "F6 walks on to E500's charge" 11 39 "   1250.00"
typein 1200; press Enter
typein 75; press Enter
await 20 69 "   1275.00" 13 40
press F10
account_prompt "      CHARGES       "
press Escape; charges_menu
press 2; account_prompt "   CHARGE CHANGES   "
typein C300; press Enter
await 6 29 "C300" 11 39
check_at "C300's charge shown" 20 13 "INV1004"
press F4
await 13 22 " DELETE THIS RECORD?  Y/N  " 13 49
typein y; press Enter
account_prompt "   CHARGE CHANGES   "
press Escape; charges_menu
press 6
stand_up
check_dump MXVARTRN.DAT month/charges_entered.csv
check_status_file '"N","N","N","N",.01'

# --- 4. Payments; B200's changed (its charge skipped), E500's deleted ------------------------

sitting
press 2; payments_menu
press 1; account_prompt "      PAYMENTS      "
payment A100 03-20-24 CHK2201 150
payment B200 03-18-24 CHK877 80
payment C300 03-22-24 CHK1040 120.5
payment D400 03-25-24 CASH 50
payment E500 03-26-24 CHK12 25
press Escape; payments_menu
press 2; account_prompt "   PAYMENT CHANGES   "
typein B200; press Enter
await 8 29 "B200" 16 2
check_at "B200's payment shown, not its charge" 16 13 "CHK877"
press Enter Enter
clear_field 42
typein "Payment on account"
press F10
account_prompt "      PAYMENTS      "
press Escape; payments_menu
press 2; account_prompt "   PAYMENT CHANGES   "
typein E500; press Enter
await 8 29 "E500" 16 2
check_at "E500's payment shown" 16 69 "     25.00"
press F4
await 13 22 " DELETE THIS RECORD?  Y/N  " 13 49
typein Y; press Enter
account_prompt "   PAYMENT CHANGES   "
press Escape; payments_menu
press 5
stand_up
check_dump MXVARTRN.DAT month/payments_entered.csv
check_dump MXVARPRD.DAT empty_period.csv

# --- 5. The charges and payments reports, then both posted without a question --------------

sitting
press 1; charges_menu
press 4
report charges_report month/charges_report.txt charges_menu
check_status_file '"Y","N","N","N",.01'
press 5
run_total 21
charges_menu
press 6; main_menu
press 2; payments_menu
press 3
report payments_report month/payments_report.txt payments_menu
check_status_file '"Y","Y","N","N",.01'
press 4
run_total 21
payments_menu
press 5
stand_up
no_print_left
check_dump MXVARACT.DAT month/accounts_posted.csv
check_dump MXVARTRN.DAT empty_pending.csv
check_dump MXVARPRD.DAT month/period_posted.csv
check_status_file '"Y","Y","N","N",.01'

# --- 6. Interest charges at 0.015 a month (0.18 a year: no warning) -------------------------

sitting
press 1; charges_menu
press 3
await 5 37 "INTEREST CHARGES"
await 11 23 "Do you wish to continue?  Y/N  " 11 55
typein y; press Enter
await 12 23 "Monthly percentage rate to be applied:" 12 62
check_at "rate offered" 12 62 " 0.010"
typein 0.015; press Enter
await 17 29 "     Date to enter:" 17 49
check_at "no annual-rate warning at 0.18" 14 23 "$(spaces 30)"
check_at "the rate shown as typed" 12 62 "0.015  "
check_at "date offered" 17 49 "$(date +%m-%d-%y)"
typein 03-31-24; press Enter
run_total 21
charges_menu
press 6
stand_up
check_dump MXVARTRN.DAT month/interest_pending.csv
check_status_file '"N","Y","N","N",.015'

# --- 7. The interest charges posted, after the not-printed question -------------------------

sitting
press 1; charges_menu
press 5
await 13 15 "Final report not printed!  Continue anyway?  Y/N  " 13 65
typein y; press Enter
run_total 21
charges_menu
press 6
stand_up
check_dump MXVARACT.DAT month/accounts_interest.csv
check_dump MXVARTRN.DAT empty_pending.csv
check_dump MXVARPRD.DAT month/period_interest.csv

# --- 8. Listing, labels, the period reports and the statements ------------------------------

sitting
press 3; accounts_menu
press 2
report listing month/listing.txt accounts_menu
press 3
beginning_account
await 14 15 " Place labels in printer.  Press any key when ready"
press Space
report labels month/labels.txt accounts_menu unpaged
press 4; main_menu
press 4; period_menu
check_colours "period menu: white on cyan" 14 $'\e[97m\e[46m║\e[30m\e[47m' "   1. Detailed Accounts Report  "
press 1
beginning_account
print_date 03-31-2024
report detailed month/detailed.txt period_menu
press 2
print_date ""
report summary month/summary.txt period_menu
press 6
beginning_account
minimum_amount
report past_due month/past_due.txt period_menu
press 7
beginning_account
report receivables month/receivables.txt period_menu
press 3
print_date ""
report period_report month/period_report.txt period_menu
check_status_file '"N","Y","N","Y",.015'
press 4
beginning_account
print_date ""
minimum_amount
await 14 15 "               Press  ENTER  when ready."
press Enter
report statements month/statements.txt period_menu
check_status_file '"N","Y","Y","Y",.015'
press 8
stand_up
no_print_left
check_dump MXVARACT.DAT month/accounts_interest.csv
check_dump MXVARPRD.DAT month/period_interest.csv

# --- 9. The period closed: only the last question, both reports having been printed ---------

sitting
press 4; period_menu
press 5
await 13 15 "This will clear the period data!  Continue?  Y/N  " 13 65
typein Y; press Enter
run_total 22
period_menu
press 8
stand_up
check_dump MXVARACT.DAT month/accounts_closed.csv
check_dump MXVARTRN.DAT empty_pending.csv
check_dump MXVARPRD.DAT empty_period.csv
# The next period's report and statements are still to be printed.
check_status_file '"N","Y","N","N",.015'
no_print_left
# The close first backs up the folder's store. On the server the database keeps its own
# backups, any number of programs may work at once (no folder lock), and neither the store nor
# the settings are files of the folder.
if [[ -z "${MXV_DATABASE:-}" ]]; then
  check "one close backup" "$(find "$data/backups" -maxdepth 1 -name 'close-*' | wc -l)" "1"
else
  check "no backups, lock, store or settings files in the folder" \
    "$(cd "$data" && ls -d backups MXVAR.* MXVARSTA.DAT MXVARCNM.DAT 2>/dev/null || true)" ""
fi

tmux_lib_finish
