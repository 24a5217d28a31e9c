#!/usr/bin/env bash
# Prints the shipped address example for 1,000, 10,000 and 100,000 records to PDF through the
# command line, and beside it its floor (bench/print_floor.cpp: the same texts and bars drawn
# with plain QPainter calls straight into QPdfWriter) for as many labels, the two in turns,
# RUNS times each. Reports, for the whole process: the median wall time of each, the median of
# the run-by-run ratios, the peak memory and the PDF's bytes per label. Targets: 10,000 labels
# at most 1.0 times the floor; under 40 MB at every size; at most 750 bytes a label. Exits 1
# when a target is missed.
#   bash bench/print_bench.sh [COUNT...]         (RUNS=5 by default)
#   BUILD_DIR=... picks the build (default build-bench, configured here with the benchmarks)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-5}
bash "$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja -DTABULON_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tabulon make_address_example print_floor >/dev/null

tabulon=$build/app/tabulon
generator=$build/data/make_address_example
floor=$build/bench/print_floor
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(1000 10000 100000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs a command under /usr/bin/time, appending "wall peak_kb" to $1.
timed() {
  local out=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/one" "$@" >/dev/null
  cat "$work/one" >>"$out"
}

missed=0
printf '%8s  %8s  %8s  %7s  %8s  %10s\n' labels "wall s" "floor s" "x floor" "peak MB" "bytes/lbl"
for n in "${counts[@]}"; do
  dir="$work/$n"
  mkdir -p "$dir"
  "$generator" "$dir" "$n"
  : >"$dir/ours"
  : >"$dir/floor"
  # A warm-up of each, then the two in turns.
  "$tabulon" print "$dir/ADDRESS.LOF" -o "$dir/out.pdf" --stocks "$root/data/LBSPECS.DAT" --stock 0
  "$floor" "$dir/floor.pdf" "$n" 2>/dev/null
  for _ in $(seq "$runs"); do
    timed "$dir/ours" "$tabulon" print "$dir/ADDRESS.LOF" -o "$dir/out.pdf" --stocks "$root/data/LBSPECS.DAT" --stock 0
    timed "$dir/floor" "$floor" "$dir/floor.pdf" "$n" 2>/dev/null
  done
  wall=$(awk '{ print $1 }' "$dir/ours" | median)
  floor_wall=$(awk '{ print $1 }' "$dir/floor" | median)
  ratio=$(paste "$dir/ours" "$dir/floor" | awk '{ print ($3 > 0) ? $1 / $3 : 0 }' | median)
  peak_kb=$(awk '{ print $2 }' "$dir/ours" | sort -g | tail -1)
  bytes=$(stat -c %s "$dir/out.pdf")
  awk -v n="$n" -v wall="$wall" -v fw="$floor_wall" -v r="$ratio" -v kb="$peak_kb" -v bytes="$bytes" 'BEGIN {
    printf "%8d  %8.2f  %8.2f  %7.2f  %8.1f  %10.1f\n", n, wall, fw, r, kb / 1024, bytes / n
  }'
  awk -v n="$n" -v r="$ratio" 'BEGIN { exit !(n == 10000 && r > 1.0) }' && {
    echo "  missed: 10,000 labels took ${ratio} times the floor (target at most 1.0)"; missed=1; }
  awk -v kb="$peak_kb" 'BEGIN { exit !(kb >= 40 * 1024) }' && {
    echo "  missed: peak memory ${peak_kb} KB (target under 40 MB)"; missed=1; }
  awk -v n="$n" -v bytes="$bytes" 'BEGIN { exit !(bytes / n > 750) }' && {
    echo "  missed: $((bytes / n)) bytes a label (target at most 750)"; missed=1; }
  rm -rf "$dir"
done
exit $missed
