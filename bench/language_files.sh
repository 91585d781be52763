#!/usr/bin/env bash
# A fresh process's first load of a large language file, as at the
# program's start: load_language_file loads one file once and ends. Each
# large file of language_layouts.h takes turns with the shipped German
# file, and each pair gives what the large file cost beyond the program's
# own load: the difference in elapsed time and in peak memory.
# Usage: bench/language_files.sh BUILD_DIR [PAIRS]
set -euo pipefail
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
printf '%-18s %12s %12s %17s %13s %13s\n' "" elapsed "time beyond" range "peak beyond" range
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
  LC_ALL=C printf '%-18s %9.3f ms %9.3f ms (%7.3f-%7.3f) %9.2f MiB (%5.2f-%5.2f)\n' "$code" \
    "$(field "$work/large.runs" 1 | median | scaled 1000)" \
    $(differences "$work/large.runs" "$work/shipped.runs" 1 | scaled 1000 | spread) \
    $(differences "$work/large.runs" "$work/shipped.runs" 2 | scaled 1024 | spread)
done
