#!/usr/bin/env bash
# Runs every GoogleTest binary of a build folder once more, each in one process with its tests
# in shuffled order, so that state one test leaves behind for another makes it fail:
#   scripts/shuffle-tests.sh DIR
# MXV_SHUFFLE_SEED picks the order (printed, so that a failure can be run again); MXV_JOBS sets
# how many binaries run at once (default: one per core).
set -euo pipefail
server_script="$(cd "$(dirname "$0")/.." && pwd)/tests/postgres/test_server.sh"
cd "$1"
seed=${MXV_SHUFFLE_SEED:-2412}
jobs=${MXV_JOBS:-$(nproc)}
echo "Shuffled test order: seed $seed (MXV_SHUFFLE_SEED=$seed runs it again)"
logs=$(mktemp -d)
# The tests on the PostgreSQL engine reach a server of their own, as ctest gives them.
server="/tmp/mxv-pg-shuffle-$$"
trap 'bash "$server_script" stop "$server" >/dev/null 2>&1; rm -rf "$logs"' EXIT
bash "$server_script" start "$server"
export MXV_TEST_POSTGRES=$server

binaries=()
for b in *_tests; do
  [ -x "$b" ] && binaries+=("$b")
done
[ ${#binaries[@]} -gt 0 ] || { echo "no test binaries in $1"; exit 1; }
running=0
for b in "${binaries[@]}"; do
  if [ $running -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  { rc=0; ./"$b" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$b.log" 2>&1 || rc=$?
    echo "$rc" >"$logs/$b.rc"; } &
  running=$((running + 1))
done
wait

status=0
for b in "${binaries[@]}"; do
  if [ "$(cat "$logs/$b.rc")" = 0 ]; then
    echo "passed: $b ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$logs/$b.log"))"
  else
    status=1
    echo "FAILED: ./$b --gtest_shuffle --gtest_random_seed=$seed"
    tail -n 60 "$logs/$b.log"
  fi
done
exit $status
