#!/usr/bin/env bash
# cmake/wine-run.sh against a Wine of the test's that fails as the real one
# does under load: each row is the runs it makes in turn and what
# wine-run.sh must end with. Only Wine's own failures are tried again, at
# most three runs in all.
# Usage: wine_run_test.sh WINE_RUN
set -euo pipefail
wine_run=${1:?wine-run.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The fake Wine makes the next run of the list in $work/runs, one a line.
cat >"$work/wine" <<'FAKE'
#!/bin/sh
runs=$(dirname "$0")/runs
run=$(head -n 1 "$runs")
sed -i 1d "$runs"
echo "$run" >>"$(dirname "$0")/made"
case $run in
  passes) echo "[  PASSED  ] 1 test."; exit 0 ;;
  fails) echo "[  FAILED  ] 1 test."; exit 1 ;;
  crashes) echo "[ RUN      ] Crash.Test"; exit 3 ;;
  never-starts) exit 1 ;;
  loses-server) echo "[ RUN      ] Some.Test"; echo "wine client error:0: recvmsg: Connection reset by peer" >&2; exit 1 ;;
  loader-at-exit) echo "[  PASSED  ] 1 test."; echo "Inconsistency detected by ld.so: dl-close.c: 794" >&2; exit 127 ;;
esac
FAKE
chmod +x "$work/wine"

# row RUNS... -- STATUS: the fake makes RUNS in turn; wine-run.sh must end
# with STATUS after all of them, and none more.
row() {
  local runs=() status
  while [ "$1" != -- ]; do runs+=("$1"); shift; done
  status=$2
  printf '%s\n' "${runs[@]}" >"$work/runs"
  : >"$work/made"
  local got=0
  sh "$wine_run" "$work/wine" program.exe >"$work/out" 2>"$work/err" || got=$?
  [ "$got" -eq "$status" ] || fail "${runs[*]}: status $got, not $status"
  [ "$(paste -sd' ' "$work/made")" = "${runs[*]}" ] ||
    fail "${runs[*]}: made $(paste -sd' ' "$work/made")"
}

row passes -- 0
row fails -- 1
row crashes -- 3
row never-starts passes -- 0
row loses-server passes -- 0
row loader-at-exit passes -- 0
row never-starts loses-server loader-at-exit -- 127
for try in 1 2 3; do
  grep -q "try $try of 3" "$work/err" || fail "try $try was not said: $(cat "$work/err")"
done
row never-starts fails -- 1
echo "wine-run.sh tried again what Wine failed, and only that"
