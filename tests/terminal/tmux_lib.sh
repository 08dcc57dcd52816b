# Helpers of the terminal tests: a private tmux server, checks that count failures, and bounded
# polling of what the panes show. Source it, then run tmux_lib_setup NAME.
#   wait_tries: how many times (0.1 s apart) the wait_for_* helpers look before they give up.

wait_tries=${wait_tries:-100}
failures=0

# Skips the test (exit 77) without tmux; makes the work folder $work and the server's settings.
tmux_lib_setup() {
  command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  export TERM=${TERM:-xterm}
  unset MXV_PRINTER TMUX
  work=$(mktemp -d)
  socket="mxv-$1-$$"
  inner_term=tmux-256color
  infocmp "$inner_term" >/dev/null 2>&1 || inner_term=screen-256color
  cat >"$work/tmux.conf" <<EOF
set -g default-terminal $inner_term
set -g status off
set -g remain-on-exit on
EOF
  trap tmux_lib_cleanup EXIT
}
tmux_lib_cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}

tm() { tmux -L "$socket" -f "$work/tmux.conf" "$@"; }

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
check() {  # check WHAT ACTUAL EXPECTED
  if [[ "$2" == "$3" ]]; then echo "ok: $1"; else fail "$1: got '$2', expected '$3'"; fi
}
# Ends the test: 1 when any check failed.
tmux_lib_finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}

screen_of() { tm capture-pane -p -t "$1"; }
row_of() { screen_of "$1" | sed -n "${2}p"; }
pane() { tm display-message -p -t "$1" "$2"; }
repeat() { local text=$1 n=$2 out="" i; for ((i = 0; i < n; i++)); do out+=$text; done; printf '%s' "$out"; }
spaces() { repeat " " "$1"; }

# Polls until row ROW of NAME is TEXT (trailing blanks not counted).
wait_for_row() {
  local name=$1 row=$2 text=$3
  for _ in $(seq "$wait_tries"); do
    [[ "$(row_of "$name" "$row")" == "$text" ]] && return 0
    sleep 0.1
  done
  fail "row $row of $name never became '$text'"
  screen_of "$name"
  return 1
}
# Polls until FILE exists and is not empty.
wait_for_file() {
  for _ in $(seq "$wait_tries"); do
    [[ -s "$1" ]] && return 0
    sleep 0.1
  done
  fail "$1 never appeared"
  return 1
}
# Polls until FILE holds the bytes TEXT.
wait_for_output() {
  for _ in $(seq "$wait_tries"); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$(printf '%q' "$2") never came out"
  return 1
}
# Polls until FORMAT of NAME's pane gives VALUE.
wait_for_pane() {
  for _ in $(seq "$wait_tries"); do
    [[ "$(pane "$1" "$2")" == "$3" ]] && return 0
    sleep 0.1
  done
  fail "$2 of $1 never became $3 (is $(pane "$1" "$2"))"
  return 1
}
