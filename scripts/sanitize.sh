#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own and runs them all: a memory fault, a leak or undefined
# behaviour anywhere in our code fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# g++, as in the normal build: the same compiler sees the same code, and its
# sanitizer runtimes come with it. Qt is not instrumented, which costs only
# the checks inside Qt itself. -O1 keeps the stacks readable and builds in
# half the time of -O2.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1"
# The test programs also run while they build, to list their tests.
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp"
export UBSAN_OPTIONS="print_stacktrace=1"

cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS="$flags"
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
