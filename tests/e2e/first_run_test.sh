#!/usr/bin/env bash
# A new user's first run of the real mxvar in a fresh data folder: the title screen, the company
# form, the main menu with the typed company name and its six items, the highlight moved with the
# arrows, the company name changed from the menu, Esc ending the program with the terminal given
# back; then a second start that goes straight to the menu, a second copy on the same folder
# that is turned away, and SIGTERM.
#   first_run_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup first-run "$1" "$2"

bar=$'\e[30m\e[47m'  # the menu highlight, black on light grey

# The title screen, waiting for any key.
start_program
await 22 25 "Press any key to continue..."
check_row 5 "$(spaces 25)╔$(repeat "═" 25)╗"
check_row 6 "$(spaces 25)║ MXV-ACCOUNTS RECEIVABLE ║"
check_row 7 "$(spaces 25)╚$(repeat "═" 25)╝"
check_at "version" 16 32 " Version  1.2 "
check_colours "title in yellow on red" 6 $'\e[93m\e[41m' " ║ MXV-ACCOUNTS RECEIVABLE ║ "
check "the title comes before the settings are read" "$(ls "$data" | grep -cE "^MXVAR(STA|CNM)\.DAT$" || true) settings files" "0 settings files"
press Space

# No company file: the company form comes first, its cursor on line 1.
await 6 5 "LINE 1" 6 26
check_status_file '"N","N","N","N",.01'
typein "ACME SUPPLY CO"
press F10

# The main menu: title window 3-7, frame box 9-22, menu window 12-19 at columns 26-55.
await 12 35 "[ MAIN MENU ]"
await 13 30 "1. Charges Menu"
check_row 3 "$(spaces 18)╔$(repeat "═" 11)[ ACME SUPPLY CO ]$(repeat "═" 12)╗"
check_row 4 "$(spaces 18)║$(spaces 41)║"
check_row 5 "$(spaces 18)║$(spaces 9)MXV-ACCOUNTS RECEIVABLE$(spaces 9)║"
check_row 7 "$(spaces 18)╚$(repeat "═" 41)╝"
check_row 9 "$(spaces 18)╔$(repeat "═" 41)╗"
check_row 12 "$(spaces 18)║      ╔$(repeat "═" 8)[ MAIN MENU ]$(repeat "═" 7)╗     ║"
items=("1. Charges Menu       " "2. Payments Menu      " "3. Accounts Menu      "
       "4. Period to Date Menu" "5. Company Name       " "6. Exit               ")
for i in 0 1 2 3 4 5; do
  check_row $((13 + i)) "$(spaces 18)║      ║   ${items[i]}   ║     ║"
done
check_row 19 "$(spaces 18)║      ╚$(repeat "═" 28)╝     ║"
check_row 22 "$(spaces 18)╚$(repeat "═" 41)╝"
check_colours "company name in green on the red border" 3 $'\e[97m\e[41m╔═══════════\e[32m' "[ ACME SUPPLY CO ]"
check "company file" "$(od -An -c "$data/MXVARCNM.DAT" | tr -s ' \n' ' ')" \
  "$(printf '"ACME SUPPLY CO","","","","","",""\r\n' | od -An -c | tr -s ' \n' ' ')"

# The highlight: item 1 first, then moved by the arrows, wrapping at both ends.
highlight_on() {  # highlight_on ITEM: the bar stands on that item's row, over the whole interior
  local item=$1 row=$((12 + $1))
  for _ in $(seq "$wait_tries"); do
    [[ "$(coloured_row "$row")" == *"$bar   ${items[item - 1]}   "* ]] && break
    sleep 0.1
  done
  check_colours "highlight on item $item" "$row" "$bar" "   ${items[item - 1]}   "
  local other
  for other in 1 2 3 4 5 6; do
    [[ $other == "$item" ]] && continue
    if [[ "$(coloured_row $((12 + other)))" == *"$bar"* ]]; then fail "item $other is highlighted too"; fi
  done
}
highlight_on 1
press Down
highlight_on 2
press Down Down
highlight_on 4
press Up Up Up Up
highlight_on 6
press Down
highlight_on 1
press Up
highlight_on 6

# Item 5: the company form with the saved lines; Esc changes nothing, the highlight is back on
# item 1; F10 saves, and the menu's title shows the new name.
company_file() { od -An -c "$data/MXVARCNM.DAT" | tr -s ' \n' ' '; }
saved=$(company_file)
press 5
await 6 26 "ACME SUPPLY CO" 6 26
typein "WRONG NAME"
press Escape
await 25 28 "DISCARD CHANGES?  Y/N  " 25 51
typein y; press Enter
await 3 31 "[ ACME SUPPLY CO ]"
highlight_on 1
check "Esc wrote nothing" "$(company_file)" "$saved"
press 5
await 6 26 "ACME SUPPLY CO" 6 26
press End
typein " LTD"
press F10
await 3 29 "[ ACME SUPPLY CO LTD ]"
highlight_on 1
check "F10 saved the new name" "$(company_file)" \
  "$(printf '"ACME SUPPLY CO LTD","","","","","",""\r\n' | od -An -c | tr -s ' \n' ' ')"

# Esc ends the program at once and gives the terminal back.
press Escape
end_program 0
check "record files closed: mxvfile reads them" "$("$mxvfile" dump "$data/MXVARACT.DAT" | head -c 10)" "account_no"

# A second start: no company form, the menu at once with the saved name.
start_program
await 22 25 "Press any key to continue..."
press Enter
await 3 29 "[ ACME SUPPLY CO LTD ]"
await 13 30 "1. Charges Menu"
highlight_on 1
pid=$(cat "$state/pid")

# A second copy on the same folder ends at once with a message and touches nothing.
first_state=$state first_session=$session
before_files=$(cd "$data" && ls -l --time-style=+%s.%N)
start_program
wait_for_file "$state/rc" || die "a second copy on the same folder did not end"
check "second copy: exit status not 0" "$([[ "$(cat "$state/rc")" != 0 ]] && echo yes)" "yes"
check "second copy: says why" "$(cat "$state/err")" "MXV-ACCOUNTS RECEIVABLE is already running in this folder."
check "second copy touched nothing" "$(cd "$data" && ls -l --time-style=+%s.%N)" "$before_files"
end_program "$(cat "$state/rc")"
check "first copy still runs" "$(kill -0 "$pid" 2>/dev/null && echo yes)" "yes"

# SIGTERM ends the first copy through its closing path: terminal back, files closed.
state=$first_state session=$first_session
kill -TERM "$pid"
wait_for_file "$state/rc" || die "SIGTERM did not end mxvar"
end_program "$(cat "$state/rc")"
check "after SIGTERM the record files are closed" "$("$mxvfile" dump "$data/MXVARTRN.DAT" | head -c 10)" "account_no"

# A terminal without an alternate screen keeps what was shown last: Exit leaves it cleared.
start_program linux
await 22 25 "Press any key to continue..."
press Enter
await 13 30 "1. Charges Menu"
press 6
wait_for_file "$state/rc" || die "Exit did not end mxvar"
check "Exit left a cleared screen" "$(screen_of "$session" | tr -d ' \n')" ""
end_program 0

tmux_lib_finish
