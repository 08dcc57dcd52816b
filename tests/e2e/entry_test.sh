#!/usr/bin/env bash
# An account, a charge and a payment typed into the real mxvar with real keystrokes, function
# keys included, then found in the record files with mxvfile dump.
#   entry_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup entry "$1" "$2"

start_program
await 22 25 "Press any key to continue..."
press Enter
await 6 5 "LINE 1" 6 26
typein "ACME SUPPLY CO"
press F10
await 13 30 "1. Charges Menu"

# Accounts menu, Entries & Changes: a new number opens the new-account form with its defaults.
press 3
await 13 37 "[ ACCOUNTS MENU ]"
check_colours "accounts menu: white on brown, the bar on item 1" 14 $'\e[97m\e[43m║\e[30m\e[47m' "   1. Entries & Changes     "
press 1
await 13 22 " Account No.  " 13 36
typein "b200"
press Enter
await 5 41 "B200" 9 27
check_at "new account: the name starts empty" 9 27 "$(spaces 35)"
check_at "new account: tax code" 15 57 "00"
check_at "new account: label mark" 16 27 "Y"
check_at "new account: interest mark" 16 57 "Y"
check_at "new account: opening balances" 21 22 "      0.00         0.00         0.00"
typein "BAKER FAMILY DENTAL"
press Tab
typein "22 ELM STREET"
press Down Down Down
await 15 27 "(   )   -" 15 28
typein "2175550122"
press Tab
typein "02"
press Enter Enter Enter Enter
await 21 22 "      0.00" 21 22
typein "80"
press Enter
await 21 22 "     80.00"
press F10
await 13 22 " Account No.  " 13 36
press Escape
await 13 37 "[ ACCOUNTS MENU ]"
press Escape

# Charges menu, Entries: an unknown number gives the not-found box; B200 gets a charge whose
# total follows the amounts as they are typed.
await 13 30 "1. Charges Menu"
press 1
await 13 37 "[ CHARGES MENU ]"
check_colours "charges menu: white on red" 14 $'\e[97m\e[41m║\e[30m\e[47m' "   1. Entries               "
press 1
await 7 30 "      CHARGES       "
await 13 22 " Account No.  " 13 36
typein "Z999"
press Enter
await 20 22 " ACCOUNT NOT FOUND! "
check_at "not-found box" 21 22 " Press any key to continue."
press Space
await 13 22 " Account No.  " 13 36
typein "B200"
press Enter
await 7 25 "BAKER FAMILY DENTAL" 16 10
check_at "charge: account" 4 40 "B200"
check_at "charge: 30-day balance shown" 10 22 "     80.00"
check_at "charge: tax code from the account" 16 76 "02"
check_at "charge: default description" 21 24 "Purchases"
typein "10"
press Enter
await 16 10 "     10.00" 16 34
check_at "charge total after the amount" 21 69 "     10.00"
typein ".6"
press Enter
await 21 69 "     10.60" 16 57
press Tab Tab
await 21 2 "$(date +%m-%d-%y)" 21 2
typein "03-08-24"
press Tab
typein "INV1002"
press Tab
typein "CLEANING SUPPLIES"
press F10
await 13 22 " Account No.  " 13 36
# The next charge offers what was just saved; Esc on it, confirmed, writes nothing.
typein "B200"
press Enter
await 21 2 "03-08-24 " 16 10
check_at "next charge: reference offered" 21 13 "INV1002"
check_at "next charge: description offered" 21 24 "CLEANING SUPPLIES"
typein "999"
press Escape
await 25 28 "DISCARD CHANGES?  Y/N  " 25 51
typein y; press Enter
await 13 22 " Account No.  " 13 36
press Escape
await 13 37 "[ CHARGES MENU ]"
press 6

# Payments menu, Entries: a payment of 150 saved with F10 from its amount.
await 13 30 "1. Charges Menu"
press 2
await 13 37 "[ PAYMENTS MENU ]"
check_colours "payments menu: white on green" 14 $'\e[97m\e[42m║\e[30m\e[47m' "   1. Entries               "
press 1
await 13 22 " Account No.  " 13 36
typein "B200"
press Enter
await 8 25 "BAKER FAMILY DENTAL" 19 2
check_at "payment: default description" 19 24 "Payment"
check_at "payment: reference starts empty" 19 13 "        "
typein "03-18-24"
press Tab
typein "CHK877"
press Tab Tab
await 19 69 "      0.00" 19 69
typein "150"
press F10
await 13 22 " Account No.  " 13 36
press Escape
await 13 37 "[ PAYMENTS MENU ]"
press Escape
await 13 30 "1. Charges Menu"
press Escape
end_program 0

check_dump MXVARACT.DAT entry/accounts.csv
check_dump MXVARTRN.DAT entry/pending.csv
check_dump MXVARPRD.DAT empty_period.csv
check_status_file '"N","N","N","N",.01'

tmux_lib_finish
