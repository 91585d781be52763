#!/usr/bin/env bash
# Start-up time and peak memory of the program beside those of a minimal
# Qt dialog, and beside those of the same window written directly in Qt:
# each runs from exec until its window is shown, then closes as if its
# close box were pressed (the close_on_show plugin), and ends normally. For
# each comparison the two take turns run by run, and each pair gives one
# ratio. Each comparison has turns of its own: under xcb a program's start
# pays a little for the one that ran just before it (the X server frees
# what the other left), so the program and its yardstick only ever follow
# each other.
# Usage: bench/startup.sh BUILD_DIR [PAIRS]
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

# The program against the program $2, pair by pair, on the platform $1.
compare() {
  local other=$2
  # A first run of each warms the caches and leaves Vardex.ini, as a user's
  # earlier session would.
  rm -f "$work/program/Vardex.ini"
  run_shown "$work/warm-up" "$vardex"
  run_shown "$work/warm-up" "$other"
  [ -f "$work/program/Vardex.ini" ] ||
    { echo "vardex did not write Vardex.ini on exit" >&2; exit 1; }

  : >"$work/vardex.runs"
  : >"$work/other.runs"
  for _ in $(seq "$pairs"); do
    run_shown "$work/vardex.runs" "$vardex"
    run_shown "$work/other.runs" "$other"
  done
  printf '%-22s %14s %14s %s\n' "" vardex "$(basename "$other")" ratio
  ratio_rows "$1" "$work/vardex.runs" "$work/other.runs"
}

on_platform() {
  export QT_QPA_PLATFORM=$1
  compare "$1" "$minimal"
  compare "$1" "$direct"
}

echo "$pairs pairs; medians, and the median (range) of the pairs' ratios"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
on_platform offscreen
if start_xvfb; then on_platform xcb; fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
