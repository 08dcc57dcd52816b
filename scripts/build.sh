#!/usr/bin/env bash
# Configures and builds into build/. Arguments before "--" go to cmake's configure step, those
# after it to the build step (such as --target mxvar).
set -euo pipefail
cd "$(dirname "$0")/.."
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  configure+=("$1")
  shift
done
[ $# -gt 0 ] && shift
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build build -j"${MXV_JOBS:-$(nproc)}" "$@"
