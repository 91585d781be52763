#!/usr/bin/env bash
# vardex-calc --plan FILE --json as a whole process, on a site plan of 3,000
# recorders (write_site_plan, about 740 KB), against plan_read_floor, which
# only reads the file and parses it into nlohmann's ordered_json, the
# document the program keeps: the least any reader of the plan does. The
# two take turns run by run, and each pair gives one ratio.
# Usage: bench/plan_calc.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-31}
timed_run=$build/bench/timed_run
source "$(dirname "$0")/paired_runs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

plan=$work/plan-3000.json
"$build/bench/write_site_plan" "$plan" 3000
a=("$build/vardex-calc" --plan "$plan" --json)
b=("$build/bench/plan_read_floor" "$plan")

run_once "$work/warm-up" "${a[@]}"
run_once "$work/warm-up" "${b[@]}"
: >"$work/a.runs"
: >"$work/b.runs"
for _ in $(seq "$pairs"); do
  run_once "$work/a.runs" "${a[@]}"
  run_once "$work/b.runs" "${b[@]}"
done

echo "$pairs pairs; medians, and the median (range) of the pairs' ratios"
printf '%-22s %14s %14s %s\n' "" vardex-calc floor ratio
ratio_rows "3000 recorders" "$work/a.runs" "$work/b.runs"
