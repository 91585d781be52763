# The common part of the start-up benchmarks (startup.sh, which times
# whole processes, and startup_instructions.sh, which counts their
# instructions), sourced by their scripts: the three programs, each run
# from exec until its window is shown and then closed as if its close box
# were pressed (the close_on_show plugin), and an X server for the runs
# under xcb.
# The sourcing script sets build (the build folder) and work (a scratch
# folder of its own), and stops the X server with stop_xvfb on its way out.

# A copy of the program, so that the Vardex.ini it writes on exit lands here
# and not in the build folder.
mkdir "$work/program" "$work/runtime"
cp "$build/vardex" "$build"/Vardex_*.ini "$work/program/"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export QT_PLUGIN_PATH=$build/bench QT_QPA_GENERIC_PLUGINS=vardexcloseonshow

vardex=$work/program/vardex
# The same window written directly in Qt, and a dialog with nothing of the
# program in it.
direct=$build/bench/direct_dialog
minimal=$build/bench/minimal_dialog

xvfb=
# Starts an X server of a display number of its own for the xcb runs; false
# where Xvfb is not installed.
start_xvfb() {
  command -v Xvfb >/dev/null || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
}

stop_xvfb() { [ -z "$xvfb" ] || kill "$xvfb"; }
