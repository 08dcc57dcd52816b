#!/usr/bin/env bash
# Builds the Debian package of the program (without the test build's sanitizers) and prints
# its path. The build goes to build-package/ and the package into OUTDIR (default: that
# folder), unless MXV_PACKAGE_BUILD names another build folder.
#   scripts/package.sh [OUTDIR]        then: sudo apt install ./mxvar_VERSION_ARCH.deb
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${MXV_PACKAGE_BUILD:-$top/build-package}")"
out="$(realpath -m "${1:-$build}")"
"$top/scripts/install-deps.sh"
# Compiled as Debian compiles its packages: optimised, hardened.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=None -DMXV_SANITIZE=OFF -DMXV_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"${MXV_JOBS:-$(nproc)}" --target mxvar mxvfile mxv_screen_images mxv_documents >/dev/null
mkdir -p "$out"
log="$out/cpack.log"
(cd "$build" && cpack -G DEB -B "$out" >"$log" 2>&1) || { cat "$log" >&2; exit 1; }
rm -f "$log"
rm -rf "$out/_CPack_Packages"
ls "$out"/mxvar_*.deb
