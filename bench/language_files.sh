#!/usr/bin/env bash
# A fresh process's first load of a large language file, as at the
# program's start: load_language_file loads one file once and ends. Each
# large file of language_layouts.h takes turns with the shipped German
# file, and each pair gives what the large file cost beyond the program's
# own load: the difference in elapsed time and in peak memory.
# Usage: bench/language_files.sh BUILD_DIR [PAIRS]
set -euo pipefail
export LC_ALL=C
build=$(cd "${1:?build folder}" && pwd)
pairs=${2:-11}
timed_run=$build/bench/timed_run
source "$(dirname "$0")/paired_runs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The loader finds the files beside itself, as the program does.
mkdir "$work/program"
loader=$work/program/load_language_file
cp "$build/bench/load_language_file" "$build/Vardex_DE.ini" "$work/program/"
codes=$("$build/bench/write_language_files" "$work/program" "$build/Vardex_DE.ini")

echo "$pairs pairs a file; medians, and beyond the shipped file's load the median (range)"
printf '%-18s %12s   %-28s %s\n' "" elapsed "time beyond" "peak beyond"
for code in $codes; do
  # A first run of each brings the files into the page cache.
  run_once "$work/warm-up" "$loader" DE
  run_once "$work/warm-up" "$loader" "$code"
  : >"$work/large.runs"
  : >"$work/shipped.runs"
  for _ in $(seq "$pairs"); do
    run_once "$work/large.runs" "$loader" "$code"
    run_once "$work/shipped.runs" "$loader" DE
  done
  printf '%-18s %9.3f ms   %-28s %s\n' "$code" \
    "$(field "$work/large.runs" 1 | median | awk '{ print $1 / 1000 }')" \
    "$(differences "$work/large.runs" "$work/shipped.runs" 1 |
       awk '{ print $1 / 1000 }' | spread | awk '{ printf "%.3f ms (%.3f-%.3f)", $1, $2, $3 }')" \
    "$(differences "$work/large.runs" "$work/shipped.runs" 2 |
       awk '{ print $1 / 1024 }' | spread | awk '{ printf "%.2f MiB (%.2f-%.2f)", $1, $2, $3 }')"
done
