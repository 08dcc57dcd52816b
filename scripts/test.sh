#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DMXV_SANITIZE=ON
cd build
ctest --output-on-failure -j"${MXV_JOBS:-$(nproc)}"
