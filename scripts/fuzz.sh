#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for SECONDS (default 60), all
# at once. New inputs go to a scratch folder; the seeds in fuzz/corpus/ are only read. A crash
# is kept as build-fuzz/crashes/TARGET-crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMXV_FUZZ=ON -DMXV_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"${MXV_JOBS:-$(nproc)}" --target all >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/crashes
pids=()
targets=()
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  mkdir -p "$scratch/$target"
  # -timeout: one input taking over 10 s is a hang; the scratch folder comes first so that
  # libFuzzer writes its finds there and not into the seeds.
  (cd "$scratch" && exec "$OLDPWD/build-fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
     -artifact_prefix="$OLDPWD/build-fuzz/crashes/$target-" "$scratch/$target" "$OLDPWD/$seeds" \
     >"$scratch/$target.log" 2>&1) &
  pids+=($!)
  targets+=("$target")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${targets[$i]}: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$scratch/${targets[$i]}.log")"
  else
    echo "fuzz ${targets[$i]}: FAILED"
    tail -40 "$scratch/${targets[$i]}.log"
    failed=1
  fi
done
exit "$failed"
