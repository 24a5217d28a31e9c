#!/usr/bin/env bash
# Prints the shipped address example for 1,000, 10,000 and 100,000 records to PDF through
# the command line and reports, for the whole process: wall time, labels per second, peak
# memory and PDF bytes per label, against the targets (10,000 labels under 1.5 s; under
# 100 MB at every size; at most 750 bytes a label). Exits 1 when a target is missed.
#   bash bench/print_bench.sh [COUNT...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

tabulon=build/app/tabulon
generator=build/data/make_address_example
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(1000 10000 100000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

missed=0
printf '%8s  %8s  %10s  %8s  %10s\n' labels "wall s" "labels/s" "peak MB" "bytes/lbl"
for n in "${counts[@]}"; do
  dir="$work/$n"
  mkdir -p "$dir"
  "$generator" "$dir" "$n"
  /usr/bin/time -f '%e %M' -o "$dir/time" \
    "$tabulon" print "$dir/ADDRESS.LOF" -o "$dir/out.pdf" --stocks data/LBSPECS.DAT --stock 0
  read -r wall peak_kb <"$dir/time"
  bytes=$(stat -c %s "$dir/out.pdf")
  awk -v n="$n" -v wall="$wall" -v kb="$peak_kb" -v bytes="$bytes" 'BEGIN {
    rate = wall > 0 ? n / wall : 0
    printf "%8d  %8.2f  %10.0f  %8.1f  %10.1f\n", n, wall, rate, kb / 1024, bytes / n
  }'
  awk -v n="$n" -v wall="$wall" 'BEGIN { exit !(n == 10000 && wall >= 1.5) }' && {
    echo "  missed: 10,000 labels took ${wall} s (target under 1.5 s)"; missed=1; }
  awk -v kb="$peak_kb" 'BEGIN { exit !(kb >= 100 * 1024) }' && {
    echo "  missed: peak memory ${peak_kb} KB (target under 100 MB)"; missed=1; }
  awk -v n="$n" -v bytes="$bytes" 'BEGIN { exit !(bytes / n > 750) }' && {
    echo "  missed: $((bytes / n)) bytes a label (target at most 750)"; missed=1; }
  rm -f "$dir/out.pdf" "$dir/ADDRESS.LDB"
done
exit $missed
