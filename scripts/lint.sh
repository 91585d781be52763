#!/usr/bin/env bash
# Checks the sources as CI does: every C++ file formatted as .clang-format
# says, and no finding of .clang-tidy's checks in src/. clang-tidy checks
# again only the sources whose inputs changed since their last clean check,
# kept in ~/.cache/vardex/clang-tidy (scripts/tidy.py); without it, all.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VARDEX_JOBS:-$(nproc)}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

# clang-tidy reads how each file is compiled; configuring is enough.
cmake -S . -B build-lint -DBUILD_TESTING=OFF >/dev/null
mapfile -t checked < <(git ls-files 'src/*.cpp')
python3 scripts/tidy.py build-lint "${XDG_CACHE_HOME:-$HOME/.cache}/vardex/clang-tidy" "$jobs" \
  "${checked[@]}"
echo "lint: formatted, and no finding in src/"
