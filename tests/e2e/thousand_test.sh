#!/usr/bin/env bash
# The real mxvar on a data folder that starts from a CSV of 1,000 customers loaded with
# mxvfile load: the customer listing (112 pages, the count line) and the statements (one page
# for each of the 900 customers with activity; no letterhead, company line 3 being empty).
#   thousand_test.sh MXVAR MXVFILE [postgres]   (exits 77, skipped, without tmux)
# With postgres the books are on the tests' PostgreSQL server, whose reads walk them in blocks.
set -euo pipefail
wait_tries=1800  # a thousand accounts print for a while on a sanitizer build
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup thousand "$1" "$2" "${3:-sqlite}"

# Customer i: number C0001..C1000; every tenth has nothing owing; every seventh no label, every
# fifth no interest; 30 days i + 0.50, 60 days (i mod 3) x 10, 90 days 5 when i is divisible by 4.
awk 'BEGIN {
  print "account_no,name,address_1,address_2,address_3,phone,comments,period_charges,balance_30,balance_60,balance_90,period_payments,tax_code,label_flag,interest_flag"
  for (i = 1; i <= 1000; i++) {
    b30 = i + 0.5; b60 = (i % 3) * 10; b90 = (i % 4 == 0) ? 5 : 0
    if (i % 10 == 0) b30 = b60 = b90 = 0
    printf "C%04d,CUSTOMER NUMBER %04d,%d MAPLE STREET,\"SPRINGFIELD, IL 62704\",,(217)555-%04d,,0,%.2f,%.2f,%.2f,0,%s,%s,%s\n",
      i, i, i, i, b30, b60, b90, (i % 2 ? "01" : "02"), (i % 7 ? "Y" : "N"), (i % 5 ? "Y" : "N")
  }
}' >"$work/customers.csv"
check "mxvfile load" "$("$mxvfile" load "$data/MXVARACT.DAT" "$work/customers.csv")" \
  "1000 records loaded into $data/MXVARACT.DAT"
"$mxvfile" dump "$data/MXVARACT.DAT" >"$work/loaded.csv"
check "accounts in the file" "$(tail -n +2 "$work/loaded.csv" | wc -l)" "1000"

start_program
await 22 25 "Press any key to continue..."
press Enter
await 6 5 "LINE 1" 6 26
typein "BULK TEST TRADING"
press F10
await 3 30 "[ BULK TEST TRADING ]"
await 13 30 "1. Charges Menu"

# An upper-case C typed with the menu key waits in the keyboard: the listing stops after its
# first account and feeds the page.
press 3
await 13 37 "[ ACCOUNTS MENU ]"
press 2 C
take_print listing_cancelled
check_print listing_cancelled thousand/listing_cancelled.txt
await 13 37 "[ ACCOUNTS MENU ]"

# A lower-case c does not cancel. The whole listing: 9 accounts a page (the page test runs
# after each 6-line block, above line 57).
press 2 c
take_print listing
await 13 37 "[ ACCOUNTS MENU ]"
listing=$prints/listing.txt
check "listing: every line ends with CR LF" "$(grep -c $'\r$' "$listing")" "$(wc -l <"$listing")"
check "listing: 112 pages of 66 lines" "$(wc -l <"$listing")" "$((112 * 66))"
tr -d '\r' <"$listing" >"$work/listing.lf"
head -n 66 "$work/listing.lf" >"$work/listing_first.lf"
tail -n 66 "$work/listing.lf" >"$work/listing_last.lf"
compare_lines "listing: first page" "$work/listing_first.lf" thousand/listing_first_page.txt
compare_lines "listing: last page" "$work/listing_last.lf" thousand/listing_last_page.txt
check "listing: the count line" "$(sed -n "$((111 * 66 + 12))p" "$work/listing.lf")" \
  "$(spaces 20)  1000 Accounts"
check "listing: every account once, in order" \
  "$(grep -E '^  C[0-9]{4} ' "$work/listing.lf" | cut -c3-7 | tr '\n' ' ')" \
  "$(for ((i = 1; i <= 1000; i++)); do printf 'C%04d ' "$i"; done)"
check "listing: pages 2 to 112 open with the continuation header" \
  "$(awk -v rule="  $(repeat "=" 74)" -v title="$(spaces 27)CUSTOMER ACCOUNT LISTING " '
       NR > 66 && NR % 66 == 1 && $0 != "   " { bad++ }
       NR > 66 && NR % 66 == 2 && $0 != title { bad++ }
       NR > 66 && NR % 66 == 3 && $0 != rule { bad++ }
       NR > 66 && NR % 66 == 4 && $0 != "" { bad++ }
       END { print bad + 0 " pages without it" }' "$work/listing.lf")" "0 pages without it"
press 4
await 13 30 "1. Charges Menu"

# The statements: one page for each account whose activity reaches the minimum 0.99. A C
# typed with the Enter that starts them stops the run after the first statement's
# transactions, and the flag stays as it was.
statement_questions() {
  await 7 25 "Beginning Account No. " 7 47
  check_at "beginning account offered" 7 47 "C0001"
  press Enter
  await 13 22 " Date to Print: " 13 39
  typein "04-30-2024"
  press Enter
  await 13 22 " Minimum to Print: " 13 42
  press Enter
  await 14 15 "               Press  ENTER  when ready."
}
press 4
await 13 39 "[ PERIOD MENU ]"
press 4
statement_questions
press Enter C
take_print statements_cancelled
check_print statements_cancelled thousand/statements_cancelled.txt
await 13 39 "[ PERIOD MENU ]"
check_status_file '"N","N","N","N",.01'
press 4
statement_questions
press Enter
take_print statements
await 13 39 "[ PERIOD MENU ]"
statements=$prints/statements.txt
tr -d '\r' <"$statements" >"$work/statements.lf"
check "statements: every line ends with CR LF" "$(grep -c $'\r$' "$statements")" "$(wc -l <"$statements")"
check "statements: 900 pages of 66 lines" "$(wc -l <"$statements")" "$((900 * 66))"
check "statements: one amount to pay a page" "$(grep -c 'Please Pay This Amount' "$work/statements.lf")" "900"
check "statements: the accounts with activity, in order" \
  "$(awk 'NR % 66 == 13' "$work/statements.lf" | awk '{print $NF}' | tr '\n' ' ')" \
  "$(for ((i = 1; i <= 1000; i++)); do ((i % 10)) && printf 'C%04d ' "$i"; done)"
head -n 66 "$work/statements.lf" >"$work/statement_first.lf"
compare_lines "statements: first page" "$work/statement_first.lf" thousand/statement_first_page.txt
check_status_file '"N","N","Y","N",.01'
press 8
await 13 30 "1. Charges Menu"
press Escape
end_program 0
check "the accounts unchanged by the printing" "$("$mxvfile" dump "$data/MXVARACT.DAT" | cmp - "$work/loaded.csv" && echo same)" "same"

tmux_lib_finish
