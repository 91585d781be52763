#!/usr/bin/env bash
# The site plan window as a whole process: `vardex --plan FILE` with a plan
# of 1,000 recorders against the same with one of 10, from exec until the
# plan window is on screen and then through the end of the program, which
# the close_on_show plugin begins there by closing the windows, as their
# close boxes would. The two take turns run by run, and each pair gives one
# difference: in elapsed time, in peak memory, and in the plugin's own
# times, when the window came on screen and how long the end took.
# Usage: bench/plan_window.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-21}
timed_run=$build/bench/timed_run
source "$(dirname "$0")/paired_runs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the program, so that the Vardex.ini it writes on exit lands here
# and not in the build folder.
mkdir "$work/program" "$work/runtime"
cp "$build/vardex" "$build/vardex-plan.so" "$build"/Vardex_*.ini "$work/program/"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export QT_PLUGIN_PATH=$build/bench QT_QPA_GENERIC_PLUGINS=vardexcloseonshow:PlanWindow
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for recorders in 10 1000; do
  "$build/bench/write_site_plan" "$work/plan-$recorders.json" "$recorders"
done

# One run of the plan of $2 recorders, added to the file $1, and the
# plugin's two times to $1.shown and $1.ended; a run that ends before the
# window is shown stops the script.
run_plan() {
  run_once "$1" "$work/program/vardex" --plan "$work/plan-$2.json"
  local shown ended
  shown=$(sed -n 's/^close-on-show: PlanWindow shown at \([0-9.]*\) ms$/\1/p' "$work/log")
  ended=$(sed -n 's/^close-on-show: ended \([0-9.]*\) ms after the close$/\1/p' "$work/log")
  [ -n "$shown" ] && [ -n "$ended" ] ||
    { echo "vardex --plan plan-$2.json ended before its plan window was shown" >&2; exit 1; }
  echo "$shown" >>"$1.shown"
  echo "$ended" >>"$1.ended"
}

run_plan "$work/warm-up" 10
run_plan "$work/warm-up" 1000
for recorders in 10 1000; do : >"$work/$recorders.runs" >"$work/$recorders.runs.shown" >"$work/$recorders.runs.ended"; done
for _ in $(seq "$pairs"); do
  run_plan "$work/1000.runs" 1000
  run_plan "$work/10.runs" 10
done

# A row for the figure of files $2 (1,000) and $3 (10), read by the command
# $4 and printed with the unit $5: the medians and the median (range) of
# the pairs' differences.
difference_row() {
  local label=$1 a=$2 b=$3 read=$4 unit=$5
  local difference
  read -r -a difference < <(paste -d' ' <($read "$a") <($read "$b") |
    LC_ALL=C awk '{ print $1 - $2 }' | spread)
  LC_ALL=C printf '%-22s %10.1f %-3s %10.1f %-3s %+9.1f %s (%+.1f to %+.1f)\n' "$label" \
    "$($read "$a" | median)" "$unit" "$($read "$b" | median)" "$unit" \
    "${difference[0]}" "$unit" "${difference[1]}" "${difference[2]}"
}
elapsed_ms() { field "$1" 1 | scaled 1000; }
peak_mib() { field "$1" 2 | scaled 1024; }

echo "$pairs pairs ($QT_QPA_PLATFORM); medians, and the median (range) of the pairs' differences"
printf '%-22s %14s %14s %s\n' "" "1000 recorders" "10 recorders" difference
difference_row "plan window shown" "$work/1000.runs.shown" "$work/10.runs.shown" cat ms
difference_row "end after the close" "$work/1000.runs.ended" "$work/10.runs.ended" cat ms
difference_row "whole run" "$work/1000.runs" "$work/10.runs" elapsed_ms ms
difference_row "peak memory" "$work/1000.runs" "$work/10.runs" peak_mib MiB
