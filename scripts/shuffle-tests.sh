#!/usr/bin/env bash
# Runs every GoogleTest binary of a build folder once more, its tests in shuffled order, so that
# state one test leaves behind for another makes it fail:
#   scripts/shuffle-tests.sh DIR
# Each binary runs as MXV_SHUFFLE_SHARDS processes (default 4), each taking its share of the
# tests, so that the longest binary does not hold the pass up. MXV_SHUFFLE_SEED picks the order
# (printed, so that a failure can be run again); MXV_JOBS sets how many processes run at once
# (default: one per core).
set -euo pipefail
server_script="$(cd "$(dirname "$0")/.." && pwd)/tests/postgres/test_server.sh"
cd "$1"
seed=${MXV_SHUFFLE_SEED:-2412}
shards=${MXV_SHUFFLE_SHARDS:-4}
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
runs=()
for b in "${binaries[@]}"; do
  for ((shard = 0; shard < shards; shard++)); do runs+=("$b $shard"); done
done
running=0
for run in "${runs[@]}"; do
  read -r b shard <<<"$run"
  if [ $running -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  { rc=0
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
      ./"$b" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$b.$shard.log" 2>&1 || rc=$?
    echo "$rc" >"$logs/$b.$shard.rc"; } &
  running=$((running + 1))
done
wait

status=0
for run in "${runs[@]}"; do
  read -r b shard <<<"$run"
  if [ "$(cat "$logs/$b.$shard.rc")" = 0 ]; then
    echo "passed: $b, share $shard of $shards ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$logs/$b.$shard.log"))"
  else
    status=1
    echo "FAILED: GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard ./$b --gtest_shuffle --gtest_random_seed=$seed"
    tail -n 60 "$logs/$b.$shard.log"
  fi
done
exit $status
