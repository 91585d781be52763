#!/usr/bin/env bash
# The instructions of a start, which the machine's load does not move:
# the program, the same window written directly in Qt and the minimal
# dialog, each run once under valgrind's callgrind from exec until its
# window is shown and closed (as startup.sh runs them), offscreen and under
# Xvfb (xcb). Counted are all the threads of the program's own process;
# under xcb, libdbus starts a child to look for a session bus where none
# is set, whose instructions are left out for all three alike.
# Usage: bench/startup_instructions.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d)
source "$(dirname "$0")/startup_programs.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT

# The instructions of one run of the program $1.
instructions() {
  local out=$work/callgrind
  rm -f "$out".*
  valgrind --tool=callgrind --callgrind-out-file="$out.%p" "$1" >/dev/null 2>"$work/log" &
  local pid=$!
  wait "$pid" || { echo "$1 did not end normally:" >&2; cat "$work/log" >&2; exit 1; }
  grep -q '^close-on-show: closing' "$work/log" ||
    { echo "$1 ended before its window was shown" >&2; exit 1; }
  sed -n 's/^summary: //p' "$out.$pid"
}

count() {
  export QT_QPA_PLATFORM=$1
  # Vardex.ini left by an earlier session, as startup.sh's first run leaves it.
  rm -f "$work/program/Vardex.ini"
  "$vardex" 2>/dev/null
  local own direct_count minimal_count
  own=$(instructions "$vardex")
  direct_count=$(instructions "$direct")
  minimal_count=$(instructions "$minimal")
  LC_ALL=C awk -v p="$1" -v v="$own" -v d="$direct_count" -v m="$minimal_count" 'BEGIN {
    printf "%-10s %8.1f M %13.1f M %14.1f M %10.3f x %12.3f x\n", p, v / 1e6, d / 1e6, m / 1e6, v / m, v / d }'
}

printf '%-10s %10s %15s %16s %12s %14s\n' "" vardex direct_dialog minimal_dialog "/ minimal" "/ direct"
count offscreen
if start_xvfb; then count xcb; fi
