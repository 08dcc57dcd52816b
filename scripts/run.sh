#!/usr/bin/env bash
# Installs what is missing, builds, prepares the data folder (data/ unless given) and starts mxvar.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
data="$(realpath -m "${1:-$top/data}")"  # a folder named by the caller is taken from where they stand
cd "$top"
scripts/install-deps.sh
# The program a bookkeeper runs: optimised, without the test build's sanitizers, in build/.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DMXV_SANITIZE=OFF -- --target mxvar mxvfile
scripts/prepare-data.sh build/mxvfile "$data"
cd "$data"
exec "$top/build/mxvar"
