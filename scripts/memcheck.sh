#!/usr/bin/env bash
# Runs the window's tests and the program's tests under valgrind's memcheck,
# which sees inside Qt where the sanitizers cannot: any invalid read or
# write, use of freed memory or use of an uninitialised value fails the run.
# Each test program runs in as many shards at once as there are processors.
# Usage: scripts/memcheck.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?build folder}
shards=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# The program tests start the program, which is checked too; the X server
# and its keyboard compiler of the display test, and poppler's tools that
# read the site plan's PDF, are not ours.
valgrind=(valgrind -q --error-exitcode=99 --leak-check=no
          --suppressions=tests/valgrind.supp
          --trace-children=yes --trace-children-skip='*/Xvfb,*/xkbcomp,*/sh,*/pdftotext,*/pdftoppm')

pids=()
names=()
for binary in vardex_ui_tests vardex_program_tests; do
  for ((shard = 0; shard < shards; shard++)); do
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard QT_QPA_PLATFORM=offscreen LC_ALL=C \
      "${valgrind[@]}" "$build/tests/$binary" >"$logs/$binary.$shard" 2>&1 &
    pids+=($!)
    names+=("$binary.$shard")
  done
done

status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "memcheck: ${names[$i]} failed:"
    grep -E '^==[0-9]+==|FAILED|Failure' "$logs/${names[$i]}" | head -n 80
  fi
done
[ "$status" -eq 0 ] && echo "memcheck: no errors in the window's and the program's tests"
exit "$status"
