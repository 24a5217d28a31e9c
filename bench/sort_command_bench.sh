#!/usr/bin/env bash
# tabulon sort of 100,000 address records on two keys (city, then name) against GNU sort of
# the same records as tab-separated text, both whole processes, one thread each, in turns,
# RUNS times each; each run starts from the unsorted file. Target: the median of the
# run-by-run ratios at most 1.0. Exits 1 when it is missed.
#   bash bench/sort_command_bench.sh [RECORDS]      (RUNS=7 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-7}
records=${1:-100000}
bash "$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja -DTABULON_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tabulon make_address_example >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/data/make_address_example" "$work" "$records"
"$build/app/tabulon" export "$work/ADDRESS.LOF" -o "$work/records.tsv"
cp "$work/ADDRESS.LDB" "$work/unsorted.ldb"
tab=$(printf '\t')

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wall() { /usr/bin/time -f '%e' -o "$work/one" "$@" >/dev/null; cat "$work/one"; }

: >"$work/ours"
: >"$work/gnu"
for i in $(seq 0 "$runs"); do
  cp "$work/unsorted.ldb" "$work/ADDRESS.LDB"
  ours=$(wall "$build/app/tabulon" sort "$work/ADDRESS.LOF" City Name)
  gnu=$(LC_ALL=C wall sort --parallel=1 -t "$tab" -k3,3 -k1,1 -o "$work/sorted.tsv" "$work/records.tsv")
  # The first turn warms the caches.
  [ "$i" -eq 0 ] && continue
  echo "$ours" >>"$work/ours"
  echo "$gnu" >>"$work/gnu"
done
ours=$(median <"$work/ours")
gnu=$(median <"$work/gnu")
ratio=$(paste "$work/ours" "$work/gnu" | awk '{ print ($2 > 0) ? $1 / $2 : 0 }' | median)
printf 'records: %d   tabulon sort %.3f s   GNU sort %.3f s   ratio %.2f (target at most 1.0)\n' \
  "$records" "$ours" "$gnu" "$ratio"
awk -v r="$ratio" 'BEGIN { exit !(r > 1.0) }' && { echo "  missed"; exit 1; }
exit 0
