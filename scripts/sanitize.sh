#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own and runs them all: a memory fault, a leak or undefined
# behaviour anywhere in our code fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# g++, as in the normal build: the same compiler sees the same code, and its
# sanitizer runtimes come with it (cmake/Sanitizers.cmake).
# The test programs also run while they build, to list their tests.
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

jobs=${VARDEX_JOBS:-$(nproc)}
cmake --preset sanitize -DVARDEX_WERROR="${VARDEX_WERROR:-OFF}"
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"
