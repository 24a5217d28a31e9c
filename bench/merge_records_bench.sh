#!/usr/bin/env bash
# Printing 100,000 labels of the shipped address example to PDF with their records read
# straight from a Tab-separated data file (print --records) against the same records from
# the layout's database, the two in turns, RUNS times each. Reports the median wall time of
# each, the median of the run-by-run ratios and the peak memory of the merge. Targets: the
# merge takes at most 1.2 times the database's time, under 40 MB at its peak. Exits 1 when a
# target is missed.
#   bash bench/merge_records_bench.sh [COUNT]     (100000 by default; RUNS=3 by default)
#   BUILD_DIR=... picks the build (default build-bench, configured here with the benchmarks)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-3}
n=${1:-100000}
cmake -S "$root" -B "$build" -G Ninja -DTABULON_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tabulon make_address_example >/dev/null

tabulon=$build/app/tabulon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/data/make_address_example" "$work" "$n"
# The database's records as the data file: Tab-separated, a field per column in order.
"$tabulon" export "$work/ADDRESS.LOF" -o "$work/addresses.txt"
echo "data file: $(( $(stat -c %s "$work/addresses.txt") / 1000 )) kB, $n records"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
timed() {
  local out=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/one" "$@" >/dev/null
  cat "$work/one" >>"$out"
}

common=(--stocks "$root/data/LBSPECS.DAT" --stock 0)
: >"$work/database"
: >"$work/merge"
"$tabulon" print "$work/ADDRESS.LOF" -o "$work/a.pdf" "${common[@]}"
"$tabulon" print "$work/ADDRESS.LOF" -o "$work/b.pdf" "${common[@]}" --records "$work/addresses.txt"
for _ in $(seq "$runs"); do
  timed "$work/database" "$tabulon" print "$work/ADDRESS.LOF" -o "$work/a.pdf" "${common[@]}"
  timed "$work/merge" "$tabulon" print "$work/ADDRESS.LOF" -o "$work/b.pdf" "${common[@]}" --records "$work/addresses.txt"
done
database=$(awk '{ print $1 }' "$work/database" | median)
merge=$(awk '{ print $1 }' "$work/merge" | median)
ratio=$(paste "$work/merge" "$work/database" | awk '{ print ($3 > 0) ? $1 / $3 : 0 }' | median)
peak_kb=$(awk '{ print $2 }' "$work/merge" | sort -g | tail -1)
printf 'database %.2f s, data file %.2f s: %.2f times; merge peak %.1f MB\n' "$database" "$merge" "$ratio" \
  "$(awk -v kb="$peak_kb" 'BEGIN { print kb / 1024 }')"
# The same labels either way.
cmp -s <(pdftotext "$work/a.pdf" -) <(pdftotext "$work/b.pdf" -) || { echo "  the two PDFs differ in text"; exit 1; }
missed=0
awk -v r="$ratio" 'BEGIN { exit !(r > 1.2) }' && { echo "  missed: ${ratio} times the database's time (target at most 1.2)"; missed=1; }
awk -v kb="$peak_kb" 'BEGIN { exit !(kb >= 40 * 1024) }' && { echo "  missed: peak ${peak_kb} KB (target under 40 MB)"; missed=1; }
exit $missed
