#!/usr/bin/env bash
# Runs terminal_demo on a private tmux server at 80 x 25, types with send-keys and reads the
# screen back with capture-pane.
#   terminal_test.sh DEMO CASE
# CASE keys:     the window, its shadow and its colours at the right cells; every key of the
#                key table arrives as its key text; the cursor; the terminal restored after q.
# CASE eight_colours: the same window on an 8-colour terminal, bright colours in bold.
# CASE signals:  SIGTERM, SIGHUP and a closed terminal end the run through its closing path.
# CASE refusals: a small, colourless, unknown or unnamed terminal and a bad MXV_PRINTER get a
#                message.
# CASE terminfo_keys: a terminal whose terminfo entry gives keys unlike xterm's is understood.
# CASE resize:   made too small while running it says so; made larger it is drawn anew.
# CASE stale_size: LINES and COLUMNS in the environment do not hide the terminal's true size.
# CASE typed_ahead: keys typed before the start, Enter among them, are read as typed.
# Exits 77 (skipped) when tmux is missing.
set -euo pipefail

source "$(dirname "$0")/tmux_lib.sh"
demo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case_name=$2
tmux_lib_setup "terminal-$case_name"

# Runs the demo in DIR with the given VAR=VALUE settings, noting the terminal modes before and
# after, its process id, its standard error and its exit status.
cat >"$work/run.sh" <<'EOF'
#!/bin/sh
cd "$1" || exit 1
demo=$2
shift 2
stty -g >before
env "$@" sh -c 'echo $$ >pid; exec "$0" ended' "$demo" 2>err
echo $? >rc.tmp && mv rc.tmp rc
stty -g >after
exec sleep 600
EOF

# start NAME WIDTH HEIGHT [VAR=VALUE...]: the demo in its own session and folder.
start() {
  local name=$1 width=$2 height=$3
  shift 3
  mkdir -p "$work/$name"
  tm new-session -d -s "$name" -x "$width" -y "$height" sh "$work/run.sh" "$work/$name" "$demo" "$@"
}
# The demo draws top to bottom, so once the last shadow row is whole the window above it is too.
wait_for_window() { wait_for_row "$1" 13 "$(spaces 17)$(repeat "█" 40)"; }

# The demo's window: top 5, left 20, 8 rows by 40 columns; its code-3 shadow covers columns 18-19
# of rows 6-13 and row 13 from column 18 over 40 columns.
check_window() {
  local name=$1
  local border
  border=$(repeat "═" 14)
  check "row 4 (above the window)" "$(row_of "$name" 4)" ""
  check "row 5 (top border, title, no shadow)" "$(row_of "$name" 5)" "$(spaces 19)╔${border} KEY TEST ${border}╗"
  check "row 6 (shadow, sides)" "$(row_of "$name" 6)" "$(spaces 17)██║$(spaces 38)║"
  check "row 7 (text inside)" "$(row_of "$name" 7)" "$(spaces 17)██║ Press keys; q ends.$(spaces 18)║"
  check "row 11 (shadow, sides)" "$(row_of "$name" 11)" "$(spaces 17)██║$(spaces 38)║"
  check "row 12 (bottom border)" "$(row_of "$name" 12)" "$(spaces 17)██╚$(repeat "═" 38)╝"
  check "row 13 (shadow below)" "$(row_of "$name" 13)" "$(spaces 17)$(repeat "█" 40)"
  check "row 14 (below the shadow)" "$(row_of "$name" 14)" ""
  # Colours in the DOS palette: interior blue, red and brown labels, a blinking one.
  local colours
  colours=$(tm capture-pane -p -e -t "$name" | sed -n 9p)
  for sgr in $'\e[44m║' $'\e[41mRED' $'\e[43mBROWN' $'\e[5m'; do
    if [[ "$colours" == *"$sgr"* ]]; then echo "ok: colour ${sgr#$'\e'}"; else fail "row 9 lacks ${sgr#$'\e'}: $(printf '%q' "$colours")"; fi
  done
}

# Checks the demo ended with STATUS and left the terminal as it found it.
check_restored() {
  local name=$1 status=$2
  wait_for_file "$work/$name/rc" || return 0
  check "$name: exit status" "$(cat "$work/$name/rc")" "$status"
  wait_for_file "$work/$name/after" || return 0
  check "$name: terminal modes restored" "$(cat "$work/$name/after")" "$(cat "$work/$name/before")"
  wait_for_pane "$name" '#{alternate_on}' 0 && echo "ok: $name: normal screen back"
  wait_for_pane "$name" '#{cursor_flag}' 1 && echo "ok: $name: cursor visible"
  check "$name: nothing on standard error" "$(cat "$work/$name/err")" ""
}

case_keys() {
  start keys 80 25
  wait_for_window keys || return 0
  check_window keys

  # Each key of the key table, one at a time: tmux key name, then the key text in hex.
  local table=(
    F1 003B F2 003C F3 003D F4 003E F5 003F F6 0040 F7 0041 F8 0042 F9 0043 F10 0044
    Home 0047 End 004F DC 0053 IC 0052 BTab 000F PPage 0049 NPage 0051
    Up 0048 Down 0050 Left 004B Right 004D
    C-Home 0077 C-End 0075 C-Left 0073 C-Right 0074 C-PPage 0084 C-NPage 0076
    Escape 1B Tab 09 BSpace 08 Enter 0D a 61
  )
  local n=0 i
  for ((i = 0; i < ${#table[@]}; i += 2)); do
    tm send-keys -t keys "${table[i]}"
    n=$((n + 1))
    wait_for_row keys 20 "KEY $n: ${table[i + 1]}" && echo "ok: ${table[i]} is ${table[i + 1]}"
  done
  # A character outside ASCII arrives as its code page 437 byte.
  tm send-keys -t keys -l "ä"
  n=$((n + 1))
  wait_for_row keys 20 "KEY $n: 84" && echo "ok: ä is 84"

  # Keys typed together are told apart, Esc among them.
  tm send-keys -t keys F10 BTab C-Left C-NPage Escape BSpace Enter
  n=$((n + 7))
  wait_for_row keys 20 "KEY $n: 0D" &&
    wait_for_row keys 21 "84 0044 000F 0073 0076 1B 08 0D" && echo "ok: seven keys sent together"
  wait_for_pane keys '#{cursor_x},#{cursor_y},#{cursor_flag}' "10,19,1" && echo "ok: cursor after the key text"
  # The cursor's shape changes as soon as the program asks, not when it ends.
  if infocmp -x -1 "$inner_term" | grep -q '^[[:space:]]*Ss='; then
    tm pipe-pane -O -t keys "cat >>'$work/keys/output'"
    tm send-keys -t keys i
    wait_for_output "$work/keys/output" $'\e[2 q' && echo "ok: block cursor at once"
    tm send-keys -t keys i
    wait_for_output "$work/keys/output" $'\e[4 q' && echo "ok: underline cursor at once"
    tm pipe-pane -t keys
  fi
  tm send-keys -t keys h
  wait_for_pane keys '#{cursor_flag}' 0 && echo "ok: cursor hidden"
  check "window untouched by the keys" "$(row_of keys 12)" "$(spaces 17)██╚$(repeat "═" 38)╝"

  # Pasted glyphs of the control range (← is Esc's, ♪ Enter's) are not control keys.
  tm send-keys -t keys -l "←♪a"
  n=$((n + 1))
  wait_for_row keys 20 "KEY $n: 61" && echo "ok: pasted control glyphs are dropped"

  tm send-keys -t keys q
  check_restored keys 0
  wait_for_row keys 5 "" && echo "ok: screen cleared of the demo"
}

# On an 8-colour terminal (the Linux console's 64 pairs) bright colours are drawn bold.
case_eight_colours() {
  start linux 80 25 TERM=linux
  wait_for_window linux || return 0
  check "row 5 (top border)" "$(row_of linux 5)" "$(spaces 19)╔$(repeat "═" 14) KEY TEST $(repeat "═" 14)╗"
  check "row 13 (shadow below)" "$(row_of linux 13)" "$(spaces 17)$(repeat "█" 40)"
  local colours
  colours=$(tm capture-pane -p -e -t linux | sed -n 9p)
  for sgr in $'\e[1m\e[44m║' $'\e[41mRED' $'\e[43mBROWN' $'\e[5m\e[33mBLINK'; do
    if [[ "$colours" == *"$sgr"* ]]; then echo "ok: colour ${sgr//$'\e'/}"; else fail "row 9 lacks ${sgr//$'\e'/}: $(printf '%q' "$colours")"; fi
  done
  tm send-keys -t linux F10
  wait_for_row linux 20 "KEY 1: 0044" && echo "ok: F10 is 0044"
  tm send-keys -t linux q
  check_restored linux 0
}

case_signals() {
  local how
  for how in TERM HUP; do
    start "$how" 80 25
    wait_for_window "$how" || continue
    wait_for_file "$work/$how/pid" || continue
    kill -"$how" "$(cat "$work/$how/pid")"
    check_restored "$how" 3
    check "SIG$how: closing path ran" "$(cat "$work/$how/ended" 2>/dev/null)" "input ended"
  done

  # The terminal itself goes away: the demo must end, not spin on a dead terminal. The hang-up
  # that follows can land in the leak checker's stop-the-world at exit, which then never ends
  # (a sanitizer runtime fault seen under load), so this run checks no leaks.
  start gone 80 25 ASAN_OPTIONS=detect_leaks=0
  wait_for_window gone || return 0
  wait_for_file "$work/gone/pid" || return 0
  local pid
  pid=$(cat "$work/gone/pid")
  tm kill-pane -t gone
  wait_for_file "$work/gone/ended" && check "closed terminal: closing path ran" "$(cat "$work/gone/ended")" "input ended"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then fail "the demo still runs after its terminal closed"; else echo "ok: demo gone"; fi
}

case_refusals() {
  start small 60 20
  start mono 80 25 TERM=vt100
  start unknown 80 25 TERM=mxv-no-such-terminal
  start unset 80 25 -u TERM
  start printer 80 25 MXV_PRINTER=lpr:office
  local name expected
  for name in small mono unknown unset printer; do
    wait_for_file "$work/$name/rc" || continue
    check "$name: exit status" "$(cat "$work/$name/rc")" "1"
    wait_for_file "$work/$name/after" && check "$name: terminal modes restored" "$(cat "$work/$name/after")" "$(cat "$work/$name/before")"
    wait_for_pane "$name" '#{alternate_on}' 0 && echo "ok: $name: normal screen"
  done
  for name in small mono unknown unset printer; do
    case $name in
      small) expected="The terminal is 60 x 20; it must be at least 80 x 25." ;;
      mono) expected='The terminal "vt100" shows no colours; a colour terminal is needed.' ;;
      unknown) expected='The terminal type "mxv-no-such-terminal" is not known.' ;;
      unset) expected='TERM is not set, so the terminal type is not known.' ;;
      printer) expected='MXV_PRINTER "lpr:office" is not a print destination (use file:PATH or pipe:COMMAND)' ;;
    esac
    check "$name: message" "$(cat "$work/$name/err" 2>/dev/null)" "terminal_demo: $expected"
  done
  check "no terminal at all" "$("$demo" </dev/null 2>&1 >/dev/null; echo "status $?")" \
    "terminal_demo: Standard input and output must be a terminal.
status 1"
}

# A terminal made too small while the demo runs shows why and takes no keys; made larger again
# it shows the screen anew, the keys typed before kept, nothing stale beside or below it.
case_resize() {
  start resize 80 25
  wait_for_window resize || return 0
  tm send-keys -t resize a
  wait_for_row resize 20 "KEY 1: 61" || return 0
  tm resize-window -t resize -x 60 -y 20
  wait_for_row resize 1 "Please make the terminal at least 80 x 25." && echo "ok: too small: the message"
  tm send-keys -t resize b
  tm resize-window -t resize -x 120 -y 40
  wait_for_window resize && check_window resize
  check "the message is gone" "$(row_of resize 1)" ""
  local line beyond=""
  while IFS= read -r line; do beyond+=${line:80}; done < <(screen_of resize)
  check "nothing right of column 80" "${beyond// /}" ""
  check "nothing below row 25" "$(screen_of resize | sed -n '26,$p' | tr -d ' \n')" ""
  tm send-keys -t resize c
  wait_for_row resize 20 "KEY 2: 63" && check "the key typed while too small was not taken" "$(row_of resize 21)" "61 63"
  tm resize-window -t resize -x 80 -y 25
  wait_for_window resize && check_window resize
  tm send-keys -t resize q
  check_restored resize 0
}

# LINES and COLUMNS exported by a shell go stale when the window is resized: the terminal's own
# size counts, so a roomy terminal is used and a cramped one refused with its true size. Only a
# terminal that tells no size (a serial line) is taken to be as large as they say.
case_stale_size() {
  start roomy 100 30 LINES=24 COLUMNS=80
  start cramped 60 20 LINES=25 COLUMNS=80
  start sizeless 100 30 LINES=25 COLUMNS=80 sh -c 'stty rows 0 cols 0 && exec "$@"' sizeless
  local name
  for name in roomy sizeless; do
    wait_for_window "$name" && check_window "$name"
    tm send-keys -t "$name" q
    check_restored "$name" 0
  done
  wait_for_file "$work/cramped/rc" || return 0
  check "cramped: exit status" "$(cat "$work/cramped/rc")" "1"
  check "cramped: message" "$(cat "$work/cramped/err")" \
    "terminal_demo: The terminal is 60 x 20; it must be at least 80 x 25."
}

# Keys typed before the program takes the terminal wait under the shell's line modes, which make
# Enter a line feed: they are read as typed. A line feed typed later stays the PC's Ctrl-Enter.
case_typed_ahead() {
  # The demo starts a second late, so that the keys are typed ahead of it.
  start ahead 80 25 sh -c 'sleep 1 && exec "$@"' late
  tm send-keys -t ahead a Enter b Enter c
  wait_for_window ahead || return 0
  wait_for_row ahead 21 "61 0D 62 0D 63" && echo "ok: Enter typed ahead is Enter"
  tm send-keys -t ahead C-j
  wait_for_row ahead 21 "61 0D 62 0D 63 0A" && echo "ok: Ctrl-J typed later is a line feed"
  tm send-keys -t ahead q
  check_restored ahead 0
}

# The keys a terminal's terminfo entry names are taken, even where xterm's mean other keys.
case_terminfo_keys() {
  { cat "$(dirname "$0")/odd_keys.terminfo"; printf '\tuse=%s,\n' "$inner_term"; } >"$work/odd_keys.src"
  tic -x -o "$work/terminfo" "$work/odd_keys.src"
  start odd 80 25 TERM=mxv-odd-keys TERMINFO="$work/terminfo"
  wait_for_window odd || return 0
  # Bytes as the terminal sends them, in hex, then the key text expected.
  local table=(
    "1b 5b 32 32 34 7a" 003B "1b 5b 32 33 33 7a" 0044 "1b 5b 33 7e" 0052 "1b 5b 32 7e" 0053
    "1b 5b 33 31 33 7a" 0073 "1b 5b 33 30 35 7a" 000F "1b 5b 41" 0048
  )
  local n=0 i
  for ((i = 0; i < ${#table[@]}; i += 2)); do
    # shellcheck disable=SC2086  # the bytes are separate arguments
    tm send-keys -t odd -H ${table[i]}
    n=$((n + 1))
    wait_for_row odd 20 "KEY $n: ${table[i + 1]}" && echo "ok: ${table[i]} is ${table[i + 1]}"
  done
  tm send-keys -t odd q
  check_restored odd 0
}

case "$case_name" in
  keys) case_keys ;;
  eight_colours) case_eight_colours ;;
  signals) case_signals ;;
  refusals) case_refusals ;;
  terminfo_keys) case_terminfo_keys ;;
  resize) case_resize ;;
  stale_size) case_stale_size ;;
  typed_ahead) case_typed_ahead ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

tmux_lib_finish
