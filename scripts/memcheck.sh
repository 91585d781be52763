#!/usr/bin/env bash
# Runs the window's tests and the program's tests under valgrind's memcheck,
# which sees inside Qt where the sanitizers cannot: any invalid read or
# write, use of freed memory or use of an uninitialised value fails the run.
# Each test program runs in shards, at most VARDEX_JOBS (default: as many
# as there are processors) at once.
# Usage: scripts/memcheck.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
jobs=${VARDEX_JOBS:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# The program tests start the program, which is checked too; the X server
# and its keyboard compiler of the display test, and poppler's tools that
# read the site plan's PDF, are not ours, and vardex-calc, which has no Qt
# in it, is the sanitizers' to check.
valgrind=(valgrind -q --error-exitcode=99 --leak-check=no
          --suppressions=tests/valgrind.supp
          --trace-children=yes
          --trace-children-skip='*/Xvfb,*/xkbcomp,*/sh,*/pdftotext,*/pdftoppm,*/vardex-calc')

declare -A names=()
status=0
# Waits for one shard to end, and tells what it found when it failed.
reap() {
  local pid= code=0
  wait -n -p pid || code=$?
  if [ "$code" -ne 0 ]; then
    status=1
    echo "memcheck: ${names[$pid]} failed:"
    grep -E '^==[0-9]+==|FAILED|Failure' "$logs/${names[$pid]}" | head -n 80
  fi
  unset "names[$pid]"
}

for binary in vardex_ui_tests vardex_program_tests; do
  for ((shard = 0; shard < jobs; shard++)); do
    [ "${#names[@]}" -lt "$jobs" ] || reap
    GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard QT_QPA_PLATFORM=offscreen LC_ALL=C \
      "${valgrind[@]}" "$build/tests/$binary" >"$logs/$binary.$shard" 2>&1 &
    names[$!]=$binary.$shard
  done
done
while [ "${#names[@]}" -gt 0 ]; do reap; done
[ "$status" -eq 0 ] && echo "memcheck: no errors in the window's and the program's tests"
exit "$status"
