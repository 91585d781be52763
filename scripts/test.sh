#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then the
# same tests under the sanitizers, and each fuzz target for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-tests -DBUILD_TESTING=ON
cmake --build build-tests -j"$(nproc)"
ctest --test-dir build-tests --output-on-failure -j"$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh 30
