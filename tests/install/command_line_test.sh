#!/usr/bin/env bash
# The command lines of mxvar and mxvfile, run without a terminal: help, version, wrong command
# lines, a data folder that cannot be entered; and cmake --install into a prefix of our own.
#   command_line_test.sh MXVAR MXVFILE SOURCE_DIR BUILD_DIR VERSION
set -uo pipefail
mxvar=$1 mxvfile=$2 source_dir=$3 build_dir=$4 version=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { if [[ "$2" == "$3" ]]; then echo "ok: $1"; else fail "$1: got '$2', expected '$3'"; fi; }

# run WORDS...: runs them with no terminal and no TERM; sets status, out and err.
run() {
  (cd "$work" && env -u TERM "$@" </dev/null >"$work/out" 2>"$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# Asks that end at once with status 0 and the answer on standard output.
while IFS='|' read -r program words first_line; do
  [[ -z "$program" ]] && continue
  # shellcheck disable=SC2086
  run "${!program}" $words
  check "$program $words: status" "$status" 0
  check "$program $words: first line" "$(head -1 <<<"$out")" "$first_line"
  check "$program $words: nothing on standard error" "$err" ""
done <<EOF2
mxvar|--help|usage: mxvar [--help] [--version] [DIR]
mxvar|-h|usage: mxvar [--help] [--version] [DIR]
mxvar|--version|mxvar $version
mxvfile|--version|mxvfile $version
mxvfile|--help|usage: mxvfile COMMAND [ARGUMENTS]
EOF2

# Wrong command lines: status 64, the usage on standard error, nothing on standard output.
while IFS='|' read -r program words; do
  [[ -z "$program" ]] && continue
  # shellcheck disable=SC2086
  run "${!program}" $words
  check "$program $words: status" "$status" 64
  [[ "$err" == *"usage: $program "* ]] || fail "$program $words: no usage on standard error: $err"
  check "$program $words: nothing on standard output" "$out" ""
done <<'EOF2'
mxvar|--bogus
mxvar|-x
mxvar|one two
mxvar|-- --version --help
mxvfile|
mxvfile|bogus
mxvfile|dump
mxvfile|init a b
mxvfile|init --bogus
mxvfile|dump -x
mxvfile|restore --force backups/one
mxvfile|check -- a b
EOF2
# An option taken for a name once made a folder "--bogus"; after "--" a name may start with "-".
[[ -e "$work/--bogus" ]] && fail "mxvfile init --bogus made a folder"
run "$mxvfile" init -- -odd
check "mxvfile init -- -odd: status" "$status" 0
[[ -f "$work/-odd/MXVAR.DB" ]] && echo "ok: init -- -odd made its store" || fail "init -- -odd made no store"

# A data folder that cannot be entered: a clear message naming it, a status other than 0.
touch "$work/plain-file"
for folder in "$work/no-such-folder" "$work/plain-file"; do
  run "$mxvar" "$folder"
  [[ "$status" != 0 && "$status" != 64 ]] || fail "mxvar $folder: status $status"
  [[ "$err" == "mxvar: cannot work in the data folder $folder: "* ]] || fail "mxvar $folder: message '$err'"
  echo "ok: mxvar $folder ends with '$err'"
done
[[ -e "$work/no-such-folder" ]] && fail "the missing folder was made"

# A dump whose output cannot be written fails aloud, not only by its status.
"$mxvfile" init "$work/books" >/dev/null
(cd "$work" && "$mxvfile" dump books/MXVARACT.DAT >/dev/full 2>"$work/err")
status=$?
check "mxvfile dump to a full disk: status" "$status" 1
check "mxvfile dump to a full disk: says so" "$(cat "$work/err")" \
  "mxvfile: books/MXVARACT.DAT: the dump could not be written to standard output"
# An init that the disk stops (here a limit on a file's size) leaves nothing half made, where a
# store without its record files once stayed and every later init refused it.
(trap '' XFSZ; ulimit -f 20; "$mxvfile" init "$work/full" >/dev/null 2>"$work/err")
check "mxvfile init on a full disk: status" "$?" 1
grep -q "nothing was created" "$work/err" && echo "ok: it says nothing was created" || fail "init on a full disk said: $(cat "$work/err")"
grep -q "not an error" "$work/err" && fail "init on a full disk gave no reason: $(cat "$work/err")" || echo "ok: it gives the reason"
check "mxvfile init on a full disk: nothing left" "$(ls -A "$work/full")" ""
"$mxvfile" init "$work/full" >/dev/null 2>"$work/err"
check "mxvfile init once the disk has room: status" "$?" 0
(cd "$work" && "$mxvfile" history books >/dev/full 2>"$work/err")
status=$?
check "mxvfile history to a full disk: status" "$status" 1
check "mxvfile history to a full disk: says so" "$(cat "$work/err")" \
  "mxvfile: books: the history could not be written to standard output"

# Every MXV_ setting the sources read is in the help and on the manual page (the headless
# program's own, for crash tests, is no setting of the installed program).
run "$mxvar" --help
help=$out
page=$(MANWIDTH=100 man -l "$source_dir/man/mxvar.1" 2>/dev/null)
settings=$(grep -rhoE --exclude=mxvar_headless_main.cpp '"MXV_[A-Z0-9_]+"' "$source_dir/src" "$source_dir/tools" |
  tr -d '"' | sort -u)
[[ -n "$settings" ]] || fail "no MXV_ setting found in the sources"
for name in $settings; do
  [[ "$help" == *"$name "* ]] && echo "ok: --help names $name" || fail "--help does not name $name"
  [[ "$page" == *"$name"* ]] && echo "ok: mxvar(1) names $name" || fail "mxvar(1) does not name $name"
done

# cmake --install puts the programs, the screens and the pages under any prefix, also from a
# build of only the programs, as scripts/run.sh makes build/ (it once lacked the pages).
prefix=$work/prefix
rm -f "$build_dir"/doc/*.gz
cmake --build "$build_dir" --target mxvar mxvfile >"$work/build.log" 2>&1 || fail "building the programs: $(cat "$work/build.log")"
if cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
  for file in bin/mxvar bin/mxvfile share/man/man1/mxvar.1.gz share/man/man1/mxvfile.1.gz \
              share/doc/mxvar/copyright; do
    [[ -f "$prefix/$file" ]] && echo "ok: installed $file" || fail "$file not installed"
  done
  check "installed screen files" "$(cd "$prefix/share/mxvar/screens" && ls | tr '\n' ' ')" \
    "MXVARCNM.SCR MXVHGCG.SCR MXVHGIN.SCR MXVPDCG.SCR MXVPDIN.SCR MXVUSTCG.SCR MXVUSTIN.SCR "
  run "$prefix/bin/mxvar" --version
  check "the installed mxvar runs" "$out" "mxvar $version"
else
  fail "cmake --install failed: $(cat "$work/install.log")"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
