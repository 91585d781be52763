#!/usr/bin/env bash
# Cross-builds the core, vardex-calc and their tests for Windows with
# MinGW-w64 in build-windows, and runs the tests under Wine in a fresh
# Wine prefix of its own, without a display; then builds the download, a
# stripped Release build of vardex-calc.exe in build-windows-release, packs
# it as a .zip, unpacks it and runs it there.
# Usage: scripts/windows-core.sh
set -euo pipefail
cd "$(dirname "$0")/.."

wine_prefix=$(mktemp -d)
trap 'wineserver_stop; rm -rf "$wine_prefix"' EXIT
export WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
wineserver_stop() { WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true; }

# The first start makes the prefix; the build then runs the tests to list
# them, and the tests run many at once.
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVARDEX_BUILD_UI=OFF \
  -DBUILD_TESTING=ON -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
cmake --build build-windows -j"$(nproc)"
ctest --test-dir build-windows --output-on-failure -j"$(nproc)"
cmake -S . -B build-windows-release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DVARDEX_BUILD_UI=OFF -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
  -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
cmake --build build-windows-release -j"$(nproc)"
tests/install/windows_zip_test.sh build-windows-release /usr/lib/wine/wine64
