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

. scripts/jobs.sh
job_failed() {
  echo "memcheck: $1 failed:"
  grep -E '^==[0-9]+==|FAILED|Failure' "$logs/$1" | head -n 80 || true
}
# A shard a job, and at least eight a program, so that on few processors
# the few long tests (the site plan's files take a quarter of a minute each
# under valgrind) even out among the jobs; a valgrind starts in a second or
# two.
shards=$((jobs > 8 ? jobs : 8))
shard() {
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$2 QT_QPA_PLATFORM=offscreen LC_ALL=C \
    "${valgrind[@]}" "$build/tests/$1" >"$logs/$1.$2" 2>&1
}

for binary in vardex_ui_tests vardex_program_tests; do
  for ((index = 0; index < shards; index++)); do job "$binary.$index" shard "$binary" "$index"; done
done
wait_for_jobs
[ "$jobs_status" -eq 0 ] && echo "memcheck: no errors in the window's and the program's tests"
exit "$jobs_status"
