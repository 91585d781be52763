#!/usr/bin/env bash
# Takes the README's pictures of the real program: starts the built program
# on a virtual X display and, with a pointer and keys of xdotool's, saves
# the window with the banner's tip, and the About box: screenshot.png and
# about.png on a plain screen, screenshot@2x.png and about@2x.png on one
# scaled by 2 (QT_SCALE_FACTOR=2), as a high-density screen is. Then the
# site plan window with the README's plan, plan.png, and the first page of
# the PDF report it exports, plan-report.png (poppler's pdftoppm).
# Usage: scripts/screenshot.sh BUILD_DIR OUTPUT_FOLDER
set -euo pipefail
build=${1:?build folder}
out=${2:?output folder}
mkdir -p "$out"

# A folder of its own, so that no saved language of the build folder shows.
folder=$(mktemp -d)
cp "$build/vardex" "$build/vardex-plan.so" "$build"/Vardex_*.ini "$folder/"

program=
display=:$((90 + RANDOM % 100))
# Room for the window at scale 2.
Xvfb "$display" -screen 0 1400x1120x24 -nolisten tcp &
xvfb=$!
trap 'kill $program "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
export DISPLAY=$display
sleep 1

# The program's windows, all titled like the calculator, oldest first.
windows() { xdotool search --name '^Telvara Vardex$' 2>/dev/null || true; }

# shoot SCALE SUFFIX: the two pictures of the program on a screen of that
# scale, named with the suffix. xdotool counts the screen's pixels, so the
# window's points are scaled.
shoot() {
  local scale=$1 suffix=$2 main= about=
  QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$folder/vardex" &
  program=$!
  for _ in $(seq 50); do
    main=$(windows | head -n 1)
    [ -n "$main" ] && break
    sleep 0.2
  done
  [ -n "$main" ] || { echo "the window did not show" >&2; exit 1; }
  sleep 1

  # There is no window manager: give the window the focus, so that it is the
  # active one and the banner shows its tip. The tip only comes with the
  # second move over the banner, and after a rest.
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" $((290 * scale)) $((60 * scale)) sleep 0.2 \
          mousemove --window "$main" $((300 * scale)) $((62 * scale))
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/screenshot$suffix.png"

  # The window menu's last item opens the About box.
  xdotool mousemove --window "$main" $((300 * scale)) $((300 * scale)) \
          key shift+F10 sleep 0.5 key Up Return
  for _ in $(seq 25); do
    about=$(windows | grep -vx "$main" | head -n 1)
    [ -n "$about" ] && break
    sleep 0.2
  done
  [ -n "$about" ] || { echo "the About box did not show" >&2; exit 1; }
  sleep 1
  import -window "$about" "$out/about$suffix.png"
  xdotool key Escape
  kill -TERM "$program"
  wait "$program" || true
  program=
}

# The first window of that title, waited for.
window_named() {
  local window=
  for _ in $(seq 50); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "no window \"$1\" showed" >&2; exit 1; }
  echo "$window"
}

shoot_plan() {
  local plan=$folder/warehouse.json window= box=
  cat >"$plan" <<'EOF'
{"format": "vardex-plan", "version": 1, "name": "Warehouse",
 "recorders": [
  {"name": "Hall A", "model": "RX-D", "target_days": 30,
   "groups": [{"cameras": 8, "hours": 24, "picture": "30", "motion": 40},
              {"cameras": 4, "hours": 12, "picture": "full", "events": 20, "minutes": 3}],
   "drives": {"count": 4, "size_tb": 4, "raid": "5", "spares": 0}},
  {"name": "Gate", "model": "RX-B", "target_days": 365,
   "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}],
   "drives": {"count": 2, "size_tb": 2, "raid": "1"}}]}
EOF
  QT_QPA_PLATFORM=xcb "$folder/vardex" --plan "$plan" &
  program=$!
  window=$(window_named '^warehouse.json - Warehouse - Site plan$')
  sleep 1
  xdotool windowfocus --sync "$window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/plan.png"

  # Export as PDF, by the File menu's letters; the box proposes
  # warehouse.pdf beside the plan.
  xdotool key alt+f sleep 0.5 key d
  box=$(window_named '^Export as PDF$')
  sleep 1
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 50); do
    [ -s "$folder/warehouse.pdf" ] && break
    sleep 0.2
  done
  [ -s "$folder/warehouse.pdf" ] || { echo "the PDF report was not written" >&2; exit 1; }
  pdftoppm -png -r 80 -f 1 -singlefile "$folder/warehouse.pdf" "$out/plan-report"
  kill -TERM "$program"
  wait "$program" || true
  program=
}

shoot 1 ""
shoot 2 "@2x"
shoot_plan
