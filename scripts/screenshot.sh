#!/usr/bin/env bash
# Takes the README's picture of the real dialog: starts the built program on
# a virtual X display, waits for its window and saves a picture of it.
# Usage: scripts/screenshot.sh BUILD_DIR OUTPUT.png
set -euo pipefail
build=${1:?build folder}
out=${2:?output png}

# A folder of its own, so that no saved language of the build folder shows.
folder=$(mktemp -d)
cp "$build/vardex" "$build"/Vardex_*.ini "$folder/"

program=
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 660x540x24 -nolisten tcp &
xvfb=$!
trap 'kill $program "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
sleep 1

DISPLAY=$display QT_QPA_PLATFORM=xcb "$folder/vardex" &
program=$!
window=
for _ in $(seq 50); do
  window=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null |
    awk '/"Telvara Vardex"/ { print $1; exit }')
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the window did not show" >&2; exit 1; }
sleep 1
DISPLAY=$display import -window "$window" "$out"
kill -TERM "$program"
wait "$program" || true
