#!/usr/bin/env bash
# The loop to work in between a change and the full gate: builds what
# changed in build/ (the dev preset) and runs every test there, stopping at
# the first test that fails. Arguments go to ctest: -R Banner runs only the
# tests whose names match.
# Usage: scripts/check.sh [CTEST_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VARDEX_JOBS:-$(nproc)}
cmake --preset dev -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}" >/dev/null
cmake --build --preset dev -j"$jobs"
ctest --preset dev -j"$jobs" "$@"
