#!/usr/bin/env bash
# Builds everything in BUILD_DIR and runs every test there, then the
# window's and the program's tests again under valgrind's memcheck.
# Usage: scripts/build-and-test.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
cmake -S . -B "$build" -DBUILD_TESTING=ON -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
scripts/memcheck.sh "$build"
