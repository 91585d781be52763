#!/usr/bin/env bash
# Checks the sources as CI does: every C++ file formatted as .clang-format
# says, and no finding of .clang-tidy's checks in src/.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

# clang-tidy reads how each file is compiled; configuring is enough.
cmake -S . -B build-lint -DBUILD_TESTING=OFF >/dev/null
mapfile -t checked < <(git ls-files 'src/*.cpp')
run-clang-tidy -quiet -p build-lint -j "$(nproc)" "${checked[@]/#/$PWD/}" >build-lint/tidy.log 2>&1 ||
  { grep -E "(warning|error):" build-lint/tidy.log | sort -u; exit 1; }
echo "lint: formatted, and no finding in src/"
