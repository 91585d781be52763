#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz and runs them,
# VARDEX_JOBS at once (default: as many as there are processors), for
# SECONDS each (default 30), each over a fresh copy of its seeds.
# Fails when any target finds a crash, a leak, a hang or a sanitizer report;
# the input that did it is saved in build-fuzz/runs/TARGET/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
targets=(profile_file language_file calc_texts plan_file)
. scripts/jobs.sh

cmake --preset fuzz -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
# Only the targets: the other programs of the core are not linked against
# the fuzzer's runtime.
cmake --build --preset fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"

# Every execution writes a file: into memory where the system allows.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

fuzz() {
  local target=$1 run=build-fuzz/runs/$1
  rm -rf "$run"
  mkdir -p "$run/corpus"
  cp -L fuzz/corpus/"$target"/* "$run/corpus/"
  build-fuzz/fuzz_"$target" "$run/corpus" -dict=fuzz/"$target".dict \
    -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$run/" >"$run/log" 2>&1
}

job_failed() {
  echo "fuzz_$1 found a fault:"
  tail -n 40 "build-fuzz/runs/$1/log"
}

echo "Fuzzing each target for $seconds s, $jobs at once"
for target in "${targets[@]}"; do job "$target" fuzz "$target"; done
wait_for_jobs
for target in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/runs/$target/log")
  echo "fuzz_$target: ${runs:-no} executions"
done
exit "$jobs_status"
