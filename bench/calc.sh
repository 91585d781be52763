#!/usr/bin/env bash
# vardex-calc as a whole process: 10,000 values, as --disk and as --days,
# against calc_floor, the least work their answers need; and one value
# against a one-line C++ program and against /bin/true, the least a C++
# program and any program are. The two of a comparison take turns run by
# run, and each pair gives one ratio.
# Usage: bench/calc.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-31}
timed_run=$build/bench/timed_run
source "$(dirname "$0")/paired_runs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

recorder=(--model RX-A --cameras 4 --hours 24 --picture full)
values=$(seq -s, 1 10000)

# Rows $1 for the command of $2 against that of $3, each a whole command
# line in one word, split here as a shell splits words.
compare() {
  local label=$1 a b
  read -r -a a <<<"$2"
  read -r -a b <<<"$3"
  run_once "$work/warm-up" "${a[@]}"
  run_once "$work/warm-up" "${b[@]}"
  : >"$work/a.runs"
  : >"$work/b.runs"
  for _ in $(seq "$pairs"); do
    run_once "$work/a.runs" "${a[@]}"
    run_once "$work/b.runs" "${b[@]}"
  done
  ratio_rows "$label" "$work/a.runs" "$work/b.runs"
}

# The floor must give the very bytes vardex-calc gives, or it would not be
# doing the same work.
same_answers() {
  "$build/vardex-calc" "$1" "$values" "${recorder[@]}" >"$work/calc.out"
  "$build/bench/calc_floor" "$1" "$values" >"$work/floor.out"
  cmp -s "$work/calc.out" "$work/floor.out" ||
    { echo "calc_floor $1 does not answer as vardex-calc does" >&2; exit 1; }
}

calc="$build/vardex-calc ${recorder[*]}"
echo "$pairs pairs; medians, and the median (range) of the pairs' ratios"
printf '%-22s %14s %14s %s\n' "" vardex-calc yardstick ratio
for mode in --disk --days; do
  same_answers "$mode"
  compare "10000 $mode" "$calc $mode $values" "$build/bench/calc_floor $mode $values"
done
compare "1 vs one_line" "$calc --disk 500" "$build/bench/one_line"
compare "1 vs true" "$calc --disk 500" /bin/true
