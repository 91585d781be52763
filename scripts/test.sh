#!/usr/bin/env bash
# Installs what is missing, checks the sources' format and clang-tidy's
# findings, builds everything and runs every test, also under valgrind; then
# the same tests under the sanitizers, the core's and the command line's
# tests built for Windows and run under Wine, and each fuzz target for 30
# seconds.
#
# Root may read and write whatever the permission bits say, so the tests of
# files and folders the program may not write would skip. Run as root, the
# first pass therefore builds and tests a copy of the tree as the ordinary
# user vardex-tests, and the sanitizer pass, which stays root, runs the
# tests that need root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# In CI a warning fails the build, in every build it makes.
if [ -n "${CI:-}" ]; then export VARDEX_WERROR=ON; fi
scripts/lint.sh

if [ "$(id -u)" -ne 0 ]; then
  scripts/build-and-test.sh build-tests
else
  user=vardex-tests
  id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
  home=$(getent passwd "$user" | cut -d: -f6)
  copy=$(mktemp -d /tmp/vardex-tests.XXXXXX)
  trap 'rm -rf "$copy"' EXIT
  git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$copy"
  chown -R "$user:" "$copy"
  echo "Building and testing as $user in $copy"
  runuser -u "$user" -- env HOME="$home" VARDEX_WERROR="${VARDEX_WERROR:-OFF}" \
    "$copy/scripts/build-and-test.sh" build-tests
fi
scripts/sanitize.sh
scripts/windows-core.sh
scripts/fuzz.sh 30
