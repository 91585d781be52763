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
[ -f "$folder/Vardex.installed" ] || fail "not installed: the marker of an installed copy"
id=com.telvara.Vardex
for file in bin/vardex bin/vardex-calc share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/man/man1/vardex.1.gz share/man/man1/vardex-calc.1.gz \
            share/doc/vardex/copyright share/doc/vardex/changelog.gz share/doc/vardex/README.md \
            share/doc/vardex/vardex-plan.schema.json \
            share/bash-completion/completions/vardex-calc share/zsh/vendor-completions/_vardex-calc \
            share/fish/vendor_completions.d/vardex-calc.fish share/mime/packages/$id.xml; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry"
# The entry's icon, which the AppStream file names too, is the tree's under
# the program's id, in every size and as SVG.
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$id" ] || fail "the desktop entry's icon is $icon, not $id"
for size in 16 24 32 48 64 128 256; do
  [ -e "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size px icon $id"
done
[ -e "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon $id"
grep -q "<icon type=\"stock\">$id</icon>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream file names another icon"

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
# mandoc finds through the index of a man folder, one page a call and from
# inside the man folder. mandoc finds no reference of a compressed page in
# its index, so it reads the installed pages' text in a man folder of its
# own. Its one note, that .Os names the system, is NetBSD's style: the
# pages name Vardex and its version there, as Debian's check asks.
man=$work/man-text
mkdir -p "$man/man1"
for page in vardex.1 vardex-calc.1; do
  zcat "$prefix/share/man/man1/$page.gz" >"$man/man1/$page"
  grep -qx ".Os Vardex $version" "$man/man1/$page" || fail "$page does not name Vardex $version in its .Os"
done
# mandoc puts makewhatis in /usr/sbin, out of an ordinary user's PATH.
PATH=$PATH:/usr/sbin makewhatis "$man"
for page in vardex.1 vardex-calc.1; do
  said=$(cd "$man/man1" && mandoc -Tlint -M "$man" "$page" 2>&1 |
         grep -v 'STYLE: operating system explicitly specified: Os Vardex' || true)
  [ -z "$said" ] || fail "$page is not clean under mandoc -Tlint: $said"
done
# The changelog's newest entry is the version too.
zcat "$prefix/share/doc/vardex/changelog.gz" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, not $version"

# The command line reads the language files of its own folder.
line=$("$prefix/bin/vardex-calc" --disk 500 --model RX-A --cameras 4 --hours 24 --picture full --lang DE)
grep -q '20.23' <<<"$line" || fail "vardex-calc printed: $line"
[ "$line" != "$("$prefix/bin/vardex-calc" --disk 500 --model RX-A --cameras 4 --hours 24 --picture full)" ] ||
  fail "--lang DE printed the English line: $line"

# The window program starts from the link and finds its own folder. When it
# ends, it keeps the language in the user's own file and never in its
# installed folder, even where the runner may write that (as root may a
# package's): the user's file starts from the system-wide one. It is ready
# to end once it catches SIGTERM. So does the desktop entry's site plan, as
# its action starts it.
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/xdg
mkdir -p "$work/xdg/vardex"
printf '; the site'"'"'s\n[Languages]\nLanguageID=DE\n' >"$work/xdg/vardex/Vardex.ini"
before=$(ls -A "$folder")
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
[ "$(ls -A "$folder")" = "$before" ] || fail "the installed program wrote into its folder"
[ ! -e "$prefix/bin/Vardex.ini" ] || fail "Vardex.ini written beside the link"
[ "$(cat "$XDG_CONFIG_HOME/vardex/Vardex.ini")" = "$(cat "$work/xdg/vardex/Vardex.ini")" ] ||
  fail "the user's Vardex.ini does not start from the system-wide one"
action=$(sed -n '/^\[Desktop Action SitePlan\]/,/^\[/s/^Exec=//p' "$prefix/share/applications/$id.desktop")
[ "$action" = "vardex --plan" ] || fail "the site plan's action runs: $action"
(PATH=$prefix/bin:$PATH; run_and_end $action)

# On X11 the window's class is the one the desktop entry names, so that a
# dock matches the window to the entry and its icon.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
QT_QPA_PLATFORM=xcb DISPLAY=:$(cat "$work/display") "$prefix/bin/vardex" 2>/dev/null &
program=$!
window=$(DISPLAY=:$(cat "$work/display") timeout 60 xdotool search --sync --onlyvisible --pid "$program")
class=$(DISPLAY=:$(cat "$work/display") xprop -id "$window" WM_CLASS | sed 's/.*", "//; s/"$//')
kill -TERM "$program"
wait "$program" || fail "vardex on X11 ended with status $?"
program=
kill "$xvfb"
[ "$class" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] ||
  fail "the window's class $class is not the desktop entry's StartupWMClass"

# The installed program opens a plan file in the site plan window of its
# module, as the tests' scripted user sees, in the language the user's file
# took from the system-wide one.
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
grep -qx 'scripted user: title site.json - Warehouse - Standortplan' <<<"$said" ||
  fail "the installed vardex --plan showed no plan window: $said"

# A plan file is of the plans' own type, by the format member it begins
# with, though named .json as any JSON; other JSON stays JSON. The entry
# opens that type, so the file manager's "open", which gio does for GNOME's,
# starts the program with the file in a plan window. The package's
# triggers run update-mime-database and update-desktop-database as these
# lines do here.
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$work/data
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
echo '{"format": "json", "version": 1}' >"$work/other.json"
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")
[ "$type" = "application/x-vardex-plan" ] || fail "the desktop entry opens $type"
for file in site.json other.json; do
  gio info -a standard::content-type "$work/$file" | sed -n 's/^ *standard::content-type: //p'
done >"$work/types"
[ "$(cat "$work/types")" = "$type"$'\n'"application/json" ] ||
  fail "the files' types are $(cat "$work/types")"
# Read whole before grep: grep -q leaves at the first match, and gio's
# further lines into the closed pipe would fail the pipeline.
handlers=$(PATH=$prefix/bin:$PATH gio mime "$type")
grep -q "^Default application for .*: $id.desktop$" <<<"$handlers" ||
  fail "$id.desktop does not open $type: $handlers"
(PATH=$prefix/bin:$PATH XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen \
   QT_PLUGIN_PATH=$build/tests/plugins QT_QPA_GENERIC_PLUGINS=vardexscripteduser \
   VARDEX_USER_SCRIPT='activate PlanWindow; wait PlanWindow; title; key Ctrl+W; wait IDD_MAIN_DIALOG; say done; key Escape' \
   gio open "$work/site.json" >"$work/opened" 2>&1) || fail "gio open failed: $(cat "$work/opened")"
for _ in $(seq 600); do grep -q 'scripted user: done' "$work/opened" && break; sleep 0.1; done
grep -qx 'scripted user: title site.json - Warehouse - Standortplan' "$work/opened" ||
  fail "opening site.json from the file manager showed no plan window: $(cat "$work/opened")"
unset XDG_DATA_DIRS XDG_DATA_HOME

# The packages hold the same tree: the .deb under /usr, the .tar.gz as it is.
(cd "$build" && cpack -G "TGZ;DEB" -B "$work/packages" >/dev/null)
deb=$(echo "$work/packages"/vardex_*.deb)
# Clean as Debian's checks see a package: no error and no warning.
lintian --pedantic --fail-on error,warning "$deb" || fail "lintian found the above in the .deb"
listing=$(dpkg-deb -c "$deb")
grep -q ' ./usr/libexec/vardex/vardex-calc$' <<<"$listing" || fail "the .deb lacks vardex-calc"
grep -q ' ./usr/libexec/vardex/vardex-plan.so$' <<<"$listing" ||
  fail "the .deb lacks the site plan window's module"
tar -xzf "$work/packages"/vardex-*.tar.gz -C "$work"
[ "$("$work"/vardex-*/bin/vardex-calc --version)" = "vardex-calc (Vardex) $version" ] ||
  fail "the .tar.gz's vardex-calc does not run"
echo "installed, ran and packaged"
