#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan into build-test/, and runs
# every test. Arguments go to cmake's configure step (such as -DMXV_WERROR=ON); MXV_JOBS sets
# how many jobs run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMXV_SANITIZE=ON "$@"
cd build-test
ctest --output-on-failure -j"${MXV_JOBS:-$(nproc)}"
