# The common part of the whole-process benchmarks, sourced by their scripts:
# single runs timed by timed_run, and the figures of two programs that took
# turns. Run i of one program is set against run i of the other, so that a
# machine that speeds up or slows down over the minutes moves both halves
# of a pair alike.
# The sourcing script sets timed_run (the built bench/timed_run) and work
# (a scratch folder of its own). The programs run in the caller's locale,
# as a user's do (Qt needs less memory under C than under a UTF-8 locale);
# only the figures are read and printed in the C locale, so that a decimal
# point stays a point.

# Runs a command once, with its output in $work/out and $work/log, and
# appends "<elapsed µs> <peak KiB>" to the file $1. A run that fails stops
# the script.
run_once() {
  local runs=$1
  shift
  if ! "$timed_run" "$work/figures" "$@" >"$work/out" 2>"$work/log"; then
    echo "$* did not end normally:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  cat "$work/figures" >>"$runs"
}

# "median min max" of a column of numbers.
spread() {
  LC_ALL=C sort -g | LC_ALL=C awk '{ v[NR] = $1 }
    END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}

median() { spread | cut -d' ' -f1; }

# Field $2 (1 the time, 2 the peak) of the runs in file $1.
field() { cut -d' ' -f"$2" "$1"; }

# Pair by pair, field $3 of the runs in file $1 over that of the runs in $2.
ratios() { paste -d' ' "$1" "$2" | LC_ALL=C awk -v f="$3" '{ print $f / $(f + 2) }'; }

# Pair by pair, field $3 of the runs in file $1 less that of the runs in $2.
differences() { paste -d' ' "$1" "$2" | LC_ALL=C awk -v f="$3" '{ print $f - $(f + 2) }'; }

# The numbers of standard input divided by $1.
scaled() { LC_ALL=C awk -v by="$1" '{ print $1 / by }'; }

# Two rows, elapsed time and peak memory, for the runs of a (file $2)
# against those of b (file $3): the median of each, and the median and
# range of the ratios of the pairs. $1 heads the rows.
ratio_rows() {
  local label=$1 a=$2 b=$3
  LC_ALL=C printf '%-22s %11.3f ms %11.3f ms %7.3f x (%.3f-%.3f)\n' "$label elapsed" \
    "$(field "$a" 1 | median | scaled 1000)" "$(field "$b" 1 | median | scaled 1000)" \
    $(ratios "$a" "$b" 1 | spread)
  LC_ALL=C printf '%-22s %10.2f MiB %10.2f MiB %7.3f x (%.3f-%.3f)\n' "$label peak" \
    "$(field "$a" 2 | median | scaled 1024)" "$(field "$b" 2 | median | scaled 1024)" \
    $(ratios "$a" "$b" 2 | spread)
}
