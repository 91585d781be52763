#!/usr/bin/env bash
# Packs the Windows build of the command line as its .zip, checks what it
# holds (the .exe stripped, with its icon and version information), unpacks
# it into a folder named beyond ASCII and runs it there under Wine with a
# plan of such a name and a language beside the program.
# Usage: windows_zip_test.sh BUILD_DIR WINE (a Release build without the window)
set -euo pipefail
# Wine gives Linux the names of files in the locale's encoding: one that
# holds every name.
export LC_ALL=C.UTF-8
build=${1:?build folder}
wine=${2:?wine}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G ZIP -B "$work/packages" >/dev/null)
zip=$(echo "$work/packages"/vardex-calc-*-Windows.zip)
[ -f "$zip" ] || fail "no .zip was made"
folder="$work/Программы Ñandú"
mkdir "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
top=$(echo "$folder"/vardex-calc-*-Windows)
for file in vardex-calc.exe Vardex_EN.ini Vardex_DE.ini Vardex_ES.ini vardex-calc.html README.md vardex-plan.schema.json; do
  [ -f "$top/$file" ] || fail "the .zip lacks $file"
done

exe=$top/vardex-calc.exe
sections=$(x86_64-w64-mingw32-objdump -h "$exe")
! grep -q ' \.debug' <<<"$sections" || fail "vardex-calc.exe is not stripped"
grep -q ' \.rsrc ' <<<"$sections" || fail "vardex-calc.exe has no resources"
version=$("$wine" "$exe" --version | tr -d '\r' | sed 's/.* //')
strings -el -n 3 "$exe" >"$work/strings"
grep -qx 'Telvara Systems' "$work/strings" || fail "vardex-calc.exe names no company"
grep -qx "$version" "$work/strings" || fail "vardex-calc.exe's version information is not $version"

cat >"$work/План.json" <<'PLAN'
{"format": "vardex-plan", "version": 1, "name": "Lager Süd",
 "recorders": [{"name": "Tor", "model": "RX-B",
   "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}]}]}
PLAN
said=$(cd "$work" && "$wine" "$exe" --plan План.json --lang DE) || fail "vardex-calc.exe --plan ended with status $?"
grep -qx 'Plan: Lager Süd' <<<"$said" || fail "vardex-calc.exe printed: $said"
grep -q 'Benötigte GB' <<<"$said" || fail "vardex-calc.exe printed no German headings: $said"
echo "packed, unpacked and ran under Wine"
