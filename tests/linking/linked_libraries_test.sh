#!/usr/bin/env bash
# Each program links only the libraries it uses (as readelf -d lists them): only the program
# for a real terminal needs ncurses, and the screen compiler needs neither ncurses nor SQLite.
#   linked_libraries_test.sh MXVAR MXVAR_HEADLESS MXVFILE SCREEN_COMPILER
set -euo pipefail
failures=0

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

# expect PROGRAM LIBRARY yes|no: whether the program needs a library whose name starts LIBRARY.
expect() {
  local program=$1 library=$2 wanted=$3 found=no
  needed "$program" | grep -q "^$library\." && found=yes
  if [ "$found" = "$wanted" ]; then
    echo "ok: $(basename "$program") ${library}: $wanted"
  else
    echo "FAIL: $(basename "$program") needs $library: $found, expected $wanted ($(needed "$program" | tr '\n' ' '))"
    failures=$((failures + 1))
  fi
}

mxvar=$1 headless=$2 mxvfile=$3 compiler=$4
expect "$mxvar" libncursesw yes
expect "$mxvar" libsqlite3 yes
for program in "$headless" "$mxvfile"; do
  expect "$program" libncursesw no
  expect "$program" libtinfo no
  expect "$program" libsqlite3 yes
done
expect "$compiler" libncursesw no
expect "$compiler" libtinfo no
expect "$compiler" libsqlite3 no

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
