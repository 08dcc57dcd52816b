# Helpers of the end-to-end tests: the real mxvar in a private tmux server at 80 x 25, in a data
# folder made as the README makes it, driven only by keystrokes; the record files read back with
# mxvfile dump and the printed pages compared with hand-written expected files.
#   e2e_setup NAME MXVAR MXVFILE [ENGINE]   then   start_program, await ..., press/typein ...,
#   end_program
# ENGINE is sqlite (the store in the data folder, the default) or postgres: the books in a fresh
# schema on the tests' own PostgreSQL server (MXV_TEST_POSTGRES, its socket folder, as ctest sets
# it), for the program and mxvfile alike.
# A wait that runs out ends the test at once: the keys that would follow would land elsewhere.

source "$(dirname "${BASH_SOURCE[0]}")/../terminal/tmux_lib.sh"
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
expected_dir=$e2e_dir/expected

absolute() { (cd "$(dirname "$1")" && printf '%s/%s' "$(pwd)" "$(basename "$1")"); }

e2e_setup() {
  wait_tries=${wait_tries:-300}
  tmux_lib_setup "e2e-$1"
  mxvar=$(absolute "$2")
  mxvfile=$(absolute "$3")
  data=$work/data
  print_file=$(cd "$work" && pwd -P)/printer.txt  # as the program's open descriptor names it
  prints=$work/prints
  mkdir -p "$prints"
  runs=0
  session=""
  # As the README's run command does: make the folder, mxvfile init it when it has no records.
  mkdir -p "$data"
  use_engine "${4:-sqlite}"
  [ -e "$data/MXVAR.DB" ] || [ -e "$data/MXVARACT.DAT" ] || "$mxvfile" init "$data" >/dev/null
  # Runs mxvar in the data folder, noting the terminal modes before and after, its process id,
  # its standard error and its exit status in the run's own folder.
  cat >"$work/run.sh" <<'EOF'
#!/bin/sh
data=$1 state=$2 printer=$3 program=$4 prefix=$6
[ -n "$5" ] && export TERM="$5"
cd "$data" || exit 1
stty -g >"$state/before"
env MXV_PRINTER="${prefix}file:$printer" sh -c 'echo $$ >"$0/pid"; exec "$1"' "$state" "$program" 2>"$state/err"
echo $? >"$state/rc.tmp" && mv "$state/rc.tmp" "$state/rc"
stty -g >"$state/after"
exec sleep 600
EOF
}

# Points MXV_DATABASE (inherited by mxvfile and, through the tmux server, by the program) at the
# books of the engine.
use_engine() {
  case $1 in
    sqlite) unset MXV_DATABASE ;;
    postgres)
      [[ -n "${MXV_TEST_POSTGRES:-}" ]] || { echo "MXV_TEST_POSTGRES is not set: ctest starts the tests' server"; exit 1; }
      local server="host=$MXV_TEST_POSTGRES dbname=postgres user=mxv" schema="e2e_$$"
      psql -XAtq -v ON_ERROR_STOP=1 -d "$server" -c "CREATE SCHEMA $schema" || exit 1
      export MXV_DATABASE="$server options='-c search_path=$schema'"
      ;;
    *) echo "unknown record engine $1 (sqlite or postgres)"; exit 64 ;;
  esac
}
# setting_bytes NAME: the contents of the settings file NAME (MXVARSTA.DAT, MXVARCNM.DAT), from
# the data folder or, on the server, from its settings table; nothing when it is missing.
setting_bytes() {
  if [[ -z "${MXV_DATABASE:-}" ]]; then
    cat "$data/$1" 2>/dev/null || true
    return
  fi
  local encoded
  encoded=$(psql -XAtq -d "$MXV_DATABASE" -v name="$1" 2>/dev/null <<'EOF'
SELECT encode(contents, 'base64') FROM mxv_setting WHERE name = :'name'
EOF
  ) || true
  printf '%s' "$encoded" | base64 -d
}

die() {
  fail "$*"
  [[ -n "$session" ]] && { echo "--- screen of $session ---"; screen_of "$session"; echo "---"; }
  echo "$failures check(s) failed; the run cannot go on"
  exit 1
}

# Starts mxvar in a new session of its own (with TERM set to the argument, if any); its state
# folder is $state. $printer_prefix (such as "preview+") goes before the print file's setting.
start_program() {
  runs=$((runs + 1))
  session=run$runs
  state=$work/$session
  mkdir -p "$state"
  today=$(date +%m-%d-%Y)
  tm new-session -d -s "$session" -x 80 -y 25 sh "$work/run.sh" "$data" "$state" "$print_file" "$mxvar" "${1:-}" "${printer_prefix:-}"
}

press() { tm send-keys -t "$session" "$@"; }
typein() { tm send-keys -t "$session" -l -- "$1"; }

# The LEN characters of row ROW from column COL (1-based, characters, not bytes); the blanks
# that capture-pane leaves off the end of a row are put back.
text_at() {
  local line
  line="$(row_of "$session" "$1")$(spaces 80)"
  printf '%s' "${line:$(($2 - 1)):$3}"
}
cursor() { pane "$session" '#{cursor_flag} #{cursor_y} #{cursor_x}'; }

# await ROW COL TEXT [CURSOR_ROW CURSOR_COL]: polls until TEXT stands at ROW, COL and, when
# given, the cursor is shown at CURSOR_ROW, CURSOR_COL: the program waits at that prompt.
await() {
  local row=$1 col=$2 text=$3 want_cursor=""
  [[ $# -ge 5 ]] && want_cursor="1 $(($4 - 1)) $(($5 - 1))"
  for _ in $(seq "$wait_tries"); do
    if [[ "$(text_at "$row" "$col" "${#text}")" == "$text" ]]; then
      [[ -z "$want_cursor" || "$(cursor)" == "$want_cursor" ]] && return 0
    fi
    sleep 0.1
  done
  die "never saw '$text' at row $row, column $col${want_cursor:+ with the cursor at $4, $5 (cursor flag, row, column now: $(cursor))}"
}
# check_at WHAT ROW COL TEXT: TEXT stands at ROW, COL now.
check_at() { check "$1" "$(text_at "$2" "$3" "${#4}")" "$4"; }
check_row() { check "row $1" "$(row_of "$session" "$1")" "$2"; }
# The attributes of row ROW as tmux renders them (escape sequences kept).
coloured_row() { tm capture-pane -p -e -t "$session" | sed -n "${1}p"; }
# check_colours WHAT ROW SGR TEXT: TEXT on row ROW is drawn right after the escape sequence SGR.
check_colours() {
  local line
  line=$(coloured_row "$2")
  if [[ "$line" == *"$3$4"* ]]; then echo "ok: $1"; else fail "$1: row $2 lacks $(printf '%q' "$3$4"): $(printf '%q' "$line")"; fi
}

# Waits for the end of the run, then checks its status and that the terminal was given back.
end_program() {
  local status=${1:-0}
  wait_for_file "$state/rc" || die "mxvar did not end"
  check "$session: exit status" "$(cat "$state/rc")" "$status"
  wait_for_file "$state/after" || die "the run script did not finish"
  check "$session: terminal modes restored" "$(cat "$state/after")" "$(cat "$state/before")"
  wait_for_pane "$session" '#{alternate_on}' 0 && echo "ok: $session: normal screen back"
  wait_for_pane "$session" '#{cursor_flag}' 1 && echo "ok: $session: cursor visible"
  [[ "$status" == 0 ]] && check "$session: nothing on standard error" "$(cat "$state/err")" ""
  tm kill-session -t "$session"
  session=""
}

# check_dump FILE EXPECTED_CSV: mxvfile dump of the record file FILE is the expected CSV.
check_dump() {
  local actual=$work/dump.csv
  "$mxvfile" dump "$data/$1" >"$actual" 2>&1 || fail "mxvfile dump $1 failed: $(cat "$actual")"
  if [[ -n "$(tr -d '\r' <"$actual" | diff - "$expected_dir/$2")" ]]; then
    fail "$1 differs from $2:"
    tr -d '\r' <"$actual" | diff -u "$expected_dir/$2" - | head -40 || true
  else
    echo "ok: $1 is $2"
  fi
}
# check_status_file LINE: the status flags MXVARSTA.DAT hold LINE and CR LF (polled: a report
# writes its flag just after its print job ends).
check_status_file() {
  local want actual=""
  want=$(printf '%s\r\n' "$1" | od -An -c | tr -s ' \n' ' ')
  for _ in $(seq "$wait_tries"); do
    actual=$(setting_bytes MXVARSTA.DAT | od -An -c | tr -s ' \n' ' ')
    [[ "$actual" == "$want" ]] && break
    sleep 0.1
  done
  check "MXVARSTA.DAT" "$actual" "$want"
}

# Expands a hand-written page file: each line ends with "|" (so trailing blanks show), "{TODAY}"
# stands for today's date, "<<page end>>" stands for the empty lines up to the end of the
# 66-line page and "<<to line N>>" for those up to line N of the page; lines starting with "#"
# are notes.
expand_expected() {
  awk -v today="$today" '
    /^#/ { next }
    $0 == "<<page end>>" { while (n % 66) { print ""; n++ } next }
    /^<<to line [0-9]+>>$/ { to = substr($0, 11) + 0; while (n % 66 < to) { print ""; n++ } next }
    substr($0, length($0)) != "|" { print FILENAME ":" NR ": line does not end with |" > "/dev/stderr"; exit 2 }
    {
      line = substr($0, 1, length($0) - 1)
      while ((i = index(line, "{TODAY}")) > 0) line = substr(line, 1, i - 1) today substr(line, i + 7)
      print line; n++
    }' "$1"
}

# True while the running mxvar holds the print file open: a print job is under way.
print_job_open() {
  local fd
  for fd in /proc/"$(cat "$state/pid")"/fd/*; do
    [[ "$(readlink "$fd" 2>/dev/null)" == "$print_file" ]] && return 0
  done
  return 1
}
# take_print NAME: waits until a print job has written the print file and closed it (each
# report is one job), then moves the printout to $prints/NAME.txt.
take_print() {
  for _ in $(seq "$wait_tries"); do
    if [[ -s "$print_file" ]] && ! print_job_open; then
      mv "$print_file" "$prints/$1.txt"
      return 0
    fi
    sleep 0.1
  done
  die "the print job of $1 never ended"
}
# compare_lines WHAT ACTUAL EXPECTED: the lines of the file ACTUAL (line ends without CR) are
# those of the expanded page file EXPECTED.
compare_lines() {
  local want=$work/compare.expected
  expand_expected "$expected_dir/$3" >"$want" || die "bad expected file $3"
  if diff -q "$want" "$2" >/dev/null; then
    echo "ok: $1 is $3 ($(($(wc -l <"$2") / 66)) pages, $(wc -l <"$2") lines)"
  else
    fail "$1 differs from $3:"
    diff -u "$want" "$2" | head -60 || true
  fi
}
# check_print NAME EXPECTED [paged|unpaged]: the printout NAME is plain text, every line ended
# by CR LF; a paged printout fills whole 66-line pages; its lines are those of EXPECTED.
check_print() {
  local name=$1 actual=$prints/$1.txt paging=${3:-paged}
  local lines crlf
  lines=$(wc -l <"$actual")
  crlf=$(grep -c $'\r$' "$actual" || true)
  check "$name: every line ends with CR LF" "$crlf of $lines" "$lines of $lines"
  tr -d '\r' <"$actual" >"$actual.lf"
  check "$name: no control codes" "$(LC_ALL=C grep -c '[[:cntrl:]]' "$actual.lf" || true)" "0"
  if [[ "$paging" == paged ]]; then
    check "$name: whole 66-line pages" "$((lines % 66))" "0"
  fi
  compare_lines "$name" "$actual.lf" "$2"
}
