#!/usr/bin/env bash
# Start-up time and peak memory of the program beside those of the same
# window written directly in Qt and of a minimal Qt dialog: each runs from
# exec until its window is shown, then closes as if its close box were
# pressed (the close_on_show plugin), and ends normally. The three take
# turns run by run, and each run of the program is set against the runs of
# the other two in its turn: each gives one ratio.
# Usage: bench/startup.sh BUILD_DIR [TURNS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-31}
timed_run=$build/bench/timed_run
work=$(mktemp -d)
source "$(dirname "$0")/paired_runs.sh"
source "$(dirname "$0")/startup_programs.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT

# One run, added to the file $1; the plugin's line proves that the window
# was shown and closed, not that the program gave up.
run_shown() {
  run_once "$1" "$2"
  grep -q '^close-on-show: closing' "$work/log" ||
    { echo "$2 ended before its window was shown" >&2; exit 1; }
}

compare() {
  export QT_QPA_PLATFORM=$1
  # A first run of each warms the caches and leaves Vardex.ini, as a user's
  # earlier session would.
  rm -f "$work/program/Vardex.ini"
  for program in "$vardex" "$direct" "$minimal"; do run_shown "$work/warm-up" "$program"; done
  [ -f "$work/program/Vardex.ini" ] ||
    { echo "vardex did not write Vardex.ini on exit" >&2; exit 1; }

  : >"$work/vardex.runs"
  : >"$work/direct.runs"
  : >"$work/minimal.runs"
  for _ in $(seq "$pairs"); do
    run_shown "$work/vardex.runs" "$vardex"
    run_shown "$work/direct.runs" "$direct"
    run_shown "$work/minimal.runs" "$minimal"
  done
  printf '%-22s %14s %14s %s\n' "" vardex minimal_dialog ratio
  ratio_rows "$1" "$work/vardex.runs" "$work/minimal.runs"
  printf '%-22s %14s %14s %s\n' "" vardex direct_dialog ratio
  ratio_rows "$1" "$work/vardex.runs" "$work/direct.runs"
}

echo "$pairs turns; medians, and the median (range) of the ratios of the runs of each turn"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
compare offscreen
if start_xvfb; then compare xcb; fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
