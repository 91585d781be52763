#!/usr/bin/env bash
# Start-up time and peak memory of the program beside those of a minimal Qt
# dialog: each runs from exec until its window is shown, then closes as if
# its close box were pressed (the close_on_show plugin), and ends normally.
# The two take turns run by run, and each pair gives one ratio.
# Usage: bench/startup.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-31}
timed_run=$build/bench/timed_run
source "$(dirname "$0")/paired_runs.sh"

work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb"; rm -rf "$work"' EXIT

# A copy of the program, so that the Vardex.ini it writes on exit lands here
# and not in the build folder.
mkdir "$work/program" "$work/runtime"
cp "$build/vardex" "$build"/Vardex_*.ini "$work/program/"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export QT_PLUGIN_PATH=$build/bench QT_QPA_GENERIC_PLUGINS=vardexcloseonshow

vardex=$work/program/vardex
minimal=$build/bench/minimal_dialog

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
  run_shown "$work/warm-up" "$vardex"
  run_shown "$work/warm-up" "$minimal"
  [ -f "$work/program/Vardex.ini" ] ||
    { echo "vardex did not write Vardex.ini on exit" >&2; exit 1; }

  : >"$work/vardex.runs"
  : >"$work/minimal.runs"
  for _ in $(seq "$pairs"); do
    run_shown "$work/vardex.runs" "$vardex"
    run_shown "$work/minimal.runs" "$minimal"
  done
  ratio_rows "$1" "$work/vardex.runs" "$work/minimal.runs"
}

echo "$pairs pairs; medians, and the median (range) of the pairs' ratios"
printf '%-22s %14s %14s %s\n' "" vardex minimal_dialog ratio
compare offscreen

if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
  compare xcb
fi
