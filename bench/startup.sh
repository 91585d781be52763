#!/usr/bin/env bash
# Start-up time and peak memory of the program beside those of a minimal Qt
# dialog: each runs from exec until its window is shown, then closes as if
# its close box were pressed (the close_on_show plugin), and ends normally.
# The two take turns, so that a busy machine slows both alike.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
runs=${2:-21}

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

# One run: "<elapsed ms> <peak KiB>". /usr/bin/time gives the peak resident
# set; its elapsed time counts only hundredths, so the shell's microsecond
# clock around it gives the time.
measure() {
  local program=$1 platform=$2 start end
  start=$EPOCHREALTIME
  if ! QT_QPA_PLATFORM=$platform /usr/bin/time -f %M -o "$work/peak" \
      "$program" 2>"$work/log"; then
    echo "$program did not end normally on $platform:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  end=$EPOCHREALTIME
  # Proof that the window was shown and closed, not that the program gave up.
  grep -q '^close-on-show: closing' "$work/log" ||
    { echo "$program ended before its window was shown" >&2; exit 1; }
  echo "$(( (${end//[.,]/} - ${start//[.,]/}) / 1000 )) $(tail -n 1 "$work/peak")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

compare() {
  local platform=$1
  # A first run of each warms the caches and leaves Vardex.ini, as a user's
  # earlier session would.
  rm -f "$work/program/Vardex.ini"
  measure "$vardex" "$platform" >/dev/null
  measure "$minimal" "$platform" >/dev/null
  [ -f "$work/program/Vardex.ini" ] ||
    { echo "vardex did not write Vardex.ini on exit" >&2; exit 1; }

  : >"$work/vardex.runs"
  : >"$work/minimal.runs"
  for _ in $(seq "$runs"); do
    measure "$vardex" "$platform" >>"$work/vardex.runs"
    measure "$minimal" "$platform" >>"$work/minimal.runs"
  done

  local vt vm mt mm
  vt=$(cut -d' ' -f1 "$work/vardex.runs" | median)
  vm=$(cut -d' ' -f2 "$work/vardex.runs" | median)
  mt=$(cut -d' ' -f1 "$work/minimal.runs" | median)
  mm=$(cut -d' ' -f2 "$work/minimal.runs" | median)
  printf '%-10s %-15s %9s ms %9s KiB\n' "$platform" vardex "$vt" "$vm"
  printf '%-10s %-15s %9s ms %9s KiB\n' "$platform" minimal_dialog "$mt" "$mm"
  awk -v p="$platform" -v vt="$vt" -v mt="$mt" -v vm="$vm" -v mm="$mm" \
    'BEGIN { printf "%-10s %-15s %9.2f x  %9.2f x\n", p, "ratio", vt / mt, vm / mm }'
}

echo "median of $runs runs each: elapsed, peak resident set"
compare offscreen

if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
  compare xcb
fi
