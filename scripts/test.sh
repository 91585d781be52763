#!/usr/bin/env bash
# The whole gate, as CI runs it: installs what is missing, builds everything
# and runs every test first, then the slower passes: the same tests under
# the sanitizers, the core's and the command line's tests built for Windows
# and run under Wine, the window's and the program's tests under valgrind,
# the sources' format and clang-tidy's findings, and each fuzz target for 30
# seconds. It stops at the first pass that fails, and says how long each
# took. VARDEX_JOBS (default: as many as there are processors) bounds what
# each pass runs at once.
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
export VARDEX_JOBS=${VARDEX_JOBS:-$(nproc)}
# Each build starts afresh, and the compiler's cache, kept outside the
# tree, gives back what an earlier run on this machine compiled from the
# same sources and flags; a fresh machine compiles everything. It reads the
# headers a source includes from the compiler's own list (-MD), so that a
# miss costs no second run of the preprocessor.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DEPEND=true CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

pass() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  if ! "$@"; then
    echo "== $name: failed after $((SECONDS - start)) s"
    exit 1
  fi
  echo "== $name: passed in $((SECONDS - start)) s"
}

if [ "$(id -u)" -ne 0 ]; then
  tree=.
  as_tester() { "$@"; }
else
  user=vardex-tests
  id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
  home=$(getent passwd "$user" | cut -d: -f6)
  # A folder named by this tree's place, so that the user's compiler cache
  # finds the paths it saw when this tree was tested before.
  tree=$home/tree-$(pwd | sha256sum | cut -c1-16)
  trap 'rm -rf "$tree"' EXIT
  rm -rf "$tree"
  mkdir "$tree"
  git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$tree"
  chown -R "$user:" "$tree"
  echo "Building and testing as $user in $tree"
  as_tester() {
    runuser -u "$user" -- env HOME="$home" VARDEX_WERROR="${VARDEX_WERROR:-OFF}" \
      VARDEX_JOBS="$VARDEX_JOBS" CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DEPEND=true \
      CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=true "$@"
  }
fi

pass "build and tests" as_tester "$tree/scripts/check.sh"
pass "sanitizers" scripts/sanitize.sh
pass "Windows" scripts/windows-core.sh
pass "memcheck" as_tester "$tree/scripts/memcheck.sh" build
pass "lint" scripts/lint.sh
pass "fuzzing" scripts/fuzz.sh 30
