#!/bin/sh
# Runs a Windows test program under Wine, for CTest and for the build's
# listing of tests. Under many parallel starts Wine itself now and then
# fails (a trivial program once in 3,000 starts here), in one of two ways:
# it ends with status 1 before the program has printed a byte (a test
# program always prints before it runs a test), or Linux's loader aborts
# Wine's own exit after the program has ended ("Inconsistency detected by
# ld.so"). Only such a run is tried again, at most twice; a run that the
# program itself failed stands.
# Usage: wine-run.sh WINE PROGRAM [ARGUMENT...]
out=$(mktemp) && err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT

wine_failed() {
  { [ "$status" -eq 1 ] && ! [ -s "$out" ] && ! [ -s "$err" ]; } ||
    grep -q '^Inconsistency detected by ld\.so' "$err"
}

for try in 1 2 3; do
  "$@" >"$out" 2>"$err"
  status=$?
  wine_failed || break
  echo "wine-run.sh: Wine failed running $2 (try $try of 3)" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
