#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only when one of them is missing.
set -euo pipefail

packages=(
  g++ cmake make              # the build
  ccache                      # the gate's compiler cache (scripts/test.sh)
  qt6-base-dev                # Qt 6 Widgets and QTest, and the printer of the site plan window
  libfontconfig-dev           # the fonts' scan that the window begins before Qt starts
  qt6-translations-l10n       # Qt's own texts in German and Spanish
  nlohmann-json3-dev          # the site plan's file
  libgtest-dev                # the tests
  python3                     # reads back the CSV and JSON of the tests with its own parsers
  python3-jsonschema          # checks the plan files of the tests against the plan's JSON Schema
  libbenchmark-dev            # the benchmarks in bench/
  clang libclang-rt-14-dev    # the fuzz targets: libFuzzer and clang's sanitizers
  clang-format clang-tidy     # the style and the checks of scripts/lint.sh
  fonts-liberation            # Arial's metric twin for the result field
  locales-all                 # a German locale, to test the decimal point
  xvfb xauth x11-utils imagemagick xdotool  # the README's pictures, a display to lose
  poppler-utils               # pdftoppm and pdftotext: the site plan's PDF report looked at
  dpkg-dev file desktop-file-utils  # the packages and the check of their desktop entry
  lintian                     # the install test's check of the .deb
  shared-mime-info libglib2.0-bin  # the plan files' type, and a file manager's "open" (gio)
  appstream                   # the check of the AppStream file
  mandoc                      # the check of the man pages
  bash-completion fish zsh    # the shells that run or check the completions
  valgrind                    # memcheck of the window's and the program's tests
  g++-mingw-w64-x86-64-posix wine64  # the core and its tests built for Windows, run under Wine
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
