#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only when one of them is missing.
set -euo pipefail

packages=(
  g++ cmake make              # the build
  qt6-base-dev                # Qt 6 Widgets and QTest
  qt6-translations-l10n       # Qt's own texts in German and Spanish
  libgtest-dev                # the tests
  libbenchmark-dev            # the benchmarks in bench/
  clang libclang-rt-14-dev    # the fuzz targets: libFuzzer and clang's sanitizers
  fonts-liberation            # Arial's metric twin for the result field
  locales-all                 # a German locale, to test the decimal point
  xvfb xauth x11-utils imagemagick xdotool  # the README's pictures, a display to lose
  dpkg-dev file desktop-file-utils  # the packages and the check of their desktop entry
  valgrind                    # memcheck of the window's and the program's tests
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
