#!/usr/bin/env bash
# The program as built, started by hand on a new empty folder: it offers the record files, and
# its company form comes with its screen, read from the screen files the build made.
#   new_folder_test.sh MXVAR MXVFILE        (exits 77, skipped, without tmux)
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_setup new-folder "$1" "$2"
rm -rf "$data" && mkdir "$data"  # no mxvfile init: the folder a newcomer makes

start_program
await 22 25 "Press any key to continue..."
press Space
await 14 14 "Create new, empty record files here?  Y/N"
press Y Enter
await 6 5 "LINE 1" 6 26
check "no missing screen file" "$(screen_of "$session" | grep -c "not found" || true)" "0"
typein "NEW BOOKS"
press F10
await 13 30 "1. Charges Menu"
press 6
end_program 0
check "company file" "$(tr -d '\r' <"$data/MXVARCNM.DAT")" '"NEW BOOKS","","","","","",""'
check "empty account file" "$("$mxvfile" dump "$data/MXVARACT.DAT" | wc -l)" "1"

tmux_lib_finish
