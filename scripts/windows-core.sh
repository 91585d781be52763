#!/usr/bin/env bash
# Cross-builds the core, vardex-calc and their tests for Windows with
# MinGW-w64 in build-windows (the windows preset), and runs the tests under
# Wine in a fresh Wine prefix of its own, without a display; then builds the
# download, a stripped Release build of vardex-calc.exe in
# build-windows-release (the windows-release preset), packs it as a .zip,
# unpacks it and runs it there.
# Usage: scripts/windows-core.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VARDEX_JOBS:-$(nproc)}

wine_prefix=$(mktemp -d)
trap 'wineserver_stop; rm -rf "$wine_prefix"' EXIT
export WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
wineserver_stop() { WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver -k 2>/dev/null || true; }

# The first start makes the prefix. The build then runs the tests to list
# them, and the tests run many at once, all with one Wine server that stays
# until the end: a server left alone ends after a few seconds, and a
# program that reaches it as it ends loses it.
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w
/usr/lib/wine/wineserver -p

cmake --preset windows -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
cmake --build --preset windows -j"$jobs"
ctest --preset windows -j"$jobs"
cmake --preset windows-release -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
cmake --build --preset windows-release -j"$jobs"
tests/install/windows_zip_test.sh build-windows-release /usr/lib/wine/wine64
