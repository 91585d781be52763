#!/bin/sh
# Runs a Windows test program under Wine, for CTest and for the build's
# listing of tests. Under many parallel starts on a busy machine Wine itself
# now and then fails (a trivial program once in 3,000 starts here), in one
# of three ways:
# - it ends with status 1 before the program has printed a byte (a test
#   program always prints before it runs a test);
# - its client loses the Wine server ("wine client error:...: recvmsg:
#   Connection reset by peer") and ends the program wherever it was;
# - Linux's loader aborts Wine's own exit after the program has ended
#   ("Inconsistency detected by ld.so").
# Only such a run is tried again, at most twice; a run that the program
# itself failed stands. Each try again is said on standard error.
# Usage: wine-run.sh WINE PROGRAM [ARGUMENT...]
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT

# Why Wine failed the run, or nothing when it did not.
wine_failure() {
  if [ "$status" -eq 1 ] && ! [ -s "$out" ] && ! [ -s "$err" ]; then
    echo "it ended before the program started"
  else
    grep -m 1 -e '^wine client error:' -e '^Inconsistency detected by ld\.so' "$err"
  fi
}

for try in 1 2 3; do
  "$@" >"$out" 2>"$err"
  status=$?
  failure=$(wine_failure)
  [ -n "$failure" ] || break
  echo "wine-run.sh: Wine failed running $2 (try $try of 3): $failure" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
