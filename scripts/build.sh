#!/usr/bin/env bash
# Configures and builds into a build folder:
#   scripts/build.sh DIR [CONFIGURE-ARGUMENTS...] [-- BUILD-ARGUMENTS...]
# Arguments before "--" go to cmake's configure step, those after it to the build step (such
# as --target mxvar). MXV_JOBS sets how many compile jobs run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  configure+=("$1")
  shift
done
[ $# -gt 0 ] && shift
cmake -S . -B "$dir" "${configure[@]}" >/dev/null
cmake --build "$dir" -j"${MXV_JOBS:-$(nproc)}" "$@"
