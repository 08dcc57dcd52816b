#!/usr/bin/env bash
# Installs what is missing, builds, prepares the data folder (data/ unless given) and starts mxvar.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
data="${1:-data}"
mkdir -p "$data"
[ -e "$data/MXVARACT.DAT" ] || build/mxvfile init "$data"
cd "$data"
exec ../build/mxvar
