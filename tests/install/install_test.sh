#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the installed tree, runs
# both programs from there, and makes the two packages.
# Usage: install_test.sh BUILD_DIR LANGUAGES (the build's language codes, "EN,DE,ES")
set -euo pipefail
build=${1:?build folder}
IFS=, read -r -a languages <<<"${2:?language codes}"
work=$(mktemp -d)
program=
trap 'kill "$program" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The build folder can be used as it is: the programs in it are the ones
# the tree ships, the tests' lie apart.
programs=$(find "$build" -maxdepth 1 -type f -executable -printf '%f ' | tr ' ' '\n' | sort | xargs)
[ "$programs" = "vardex vardex-calc vardex-plan.so" ] ||
  fail "the build folder holds other programs than the ones it ships: $programs"

cmake --install "$build" --prefix "$work/first" >/dev/null
# The links in bin/ are relative: the tree works wherever it lies.
mv "$work/first" "$work/prefix"
prefix=$work/prefix
folder=$prefix/libexec/vardex

for language in "${languages[@]}"; do
  [ -e "$folder/Vardex_$language.ini" ] || fail "not installed: the language file of $language"
done
[ -e "$folder/vardex-plan.so" ] || fail "not installed: the site plan window's module"
id=com.telvara.Vardex
for file in bin/vardex bin/vardex-calc share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/man/man1/vardex.1 share/man/man1/vardex-calc.1 \
            share/bash-completion/completions/vardex-calc share/zsh/vendor-completions/_vardex-calc \
            share/fish/vendor_completions.d/vardex-calc.fish \
            share/icons/hicolor/48x48/apps/vardex.png share/icons/hicolor/256x256/apps/vardex.png \
            share/icons/hicolor/scalable/apps/vardex.svg; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
# The entry's icon is one the tree installs.
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
[ -e "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon for the desktop entry"

# The AppStream file is valid, names the entry it launches and the programs
# of bin/, and its newest release is the version the programs say.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null ||
  fail "$(appstreamcli validate --no-net "$metainfo")"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream file names another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream file launches no $id.desktop"
for program in vardex vardex-calc; do
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the AppStream file lacks $program"
done
version=$("$prefix/bin/vardex-calc" --version | sed 's/.* //')
[ "$(DISPLAY= "$prefix/bin/vardex" --version)" = "vardex (Vardex) $version" ] ||
  fail "vardex --version printed another version than vardex-calc's $version"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the AppStream file's newest release is $newest, not $version"

# The man pages are clean, their references to each other included, which
# mandoc finds through the index of the tree's man folder, one page a call
# and from inside the man folder.
# mandoc puts makewhatis in /usr/sbin, out of an ordinary user's PATH.
PATH=$PATH:/usr/sbin makewhatis "$prefix/share/man"
for page in vardex.1 vardex-calc.1; do
  (cd "$prefix/share/man/man1" && mandoc -Tlint -M "$prefix/share/man" "$page") ||
    fail "$page is not clean under mandoc -Tlint"
done

# The command line reads the language files of its own folder.
line=$("$prefix/bin/vardex-calc" --disk 500 --model RX-A --cameras 4 --hours 24 --picture full --lang DE)
grep -q '20.23' <<<"$line" || fail "vardex-calc printed: $line"
[ "$line" != "$("$prefix/bin/vardex-calc" --disk 500 --model RX-A --cameras 4 --hours 24 --picture full)" ] ||
  fail "--lang DE printed the English line: $line"

# The window program starts from the link, finds its own folder and, when
# it ends, keeps the language beside itself. It is ready to end once it
# catches SIGTERM. So does the desktop entry's site plan, as its action
# starts it.
run_and_end() {
  QT_QPA_PLATFORM=offscreen "$@" &
  program=$!
  for _ in $(seq 100); do
    mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$program/status" 2>/dev/null || true)
    [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )) && break
    sleep 0.1
  done
  kill -TERM "$program"
  wait "$program" || fail "$* ended with status $?"
  program=
}
run_and_end "$prefix/bin/vardex"
grep -qx 'LanguageID=EN' "$folder/Vardex.ini" || fail "no Vardex.ini beside the program"
[ ! -e "$prefix/bin/Vardex.ini" ] || fail "Vardex.ini written beside the link"
action=$(sed -n '/^\[Desktop Action SitePlan\]/,/^\[/s/^Exec=//p' "$prefix/share/applications/$id.desktop")
[ "$action" = "vardex --plan" ] || fail "the site plan's action runs: $action"
(PATH=$prefix/bin:$PATH; run_and_end $action)

# The installed program opens a plan file in the site plan window of its
# module, as the tests' scripted user sees.
cat >"$work/site.json" <<'PLAN'
{"format": "vardex-plan", "version": 1, "name": "Warehouse",
 "recorders": [{"name": "Gate", "model": "RX-B",
   "groups": [{"cameras": 6, "hours": 24, "measured_kbps": 4096}]}]}
PLAN
mkdir -m 700 "$work/runtime"
said=$(XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen \
       QT_PLUGIN_PATH=$build/tests/plugins QT_QPA_GENERIC_PLUGINS=vardexscripteduser \
       VARDEX_USER_SCRIPT='activate PlanWindow; wait PlanWindow; title; key Ctrl+W; wait IDD_MAIN_DIALOG; key Escape' \
       "$prefix/bin/vardex" --plan "$work/site.json" 2>&1) || fail "vardex --plan ended with status $?: $said"
grep -qx 'scripted user: title site.json - Warehouse - Site plan' <<<"$said" ||
  fail "the installed vardex --plan showed no plan window: $said"

# The packages hold the same tree: the .deb under /usr, the .tar.gz as it is.
(cd "$build" && cpack -G "TGZ;DEB" -B "$work/packages" >/dev/null)
listing=$(dpkg-deb -c "$work/packages"/vardex_*.deb)
grep -q ' ./usr/libexec/vardex/vardex-calc$' <<<"$listing" || fail "the .deb lacks vardex-calc"
grep -q ' ./usr/libexec/vardex/vardex-plan.so$' <<<"$listing" ||
  fail "the .deb lacks the site plan window's module"
tar -xzf "$work/packages"/vardex-*.tar.gz -C "$work"
"$work"/vardex-*/bin/vardex-calc --version | grep -qx "vardex-calc (Vardex) $version" ||
  fail "the .tar.gz's vardex-calc does not run"
echo "installed, ran and packaged"
