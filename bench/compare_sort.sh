#!/usr/bin/env bash
# Sorting 100,000 address records on two keys (last name, then first name): our database
# sort against GNU sort on the same records as tab-separated text, one process and one
# thread each. Targets: no slower than twice GNU sort; a locate reads at least 300 MB/s.
#
#   bench/compare_sort.sh [BUILD_DIR]      (default build-bench, configured here if needed)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=5

cmake -S "$root" -B "$build" -G Ninja -DTABULON_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target sort_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

TABULON_SORT_BENCH_TSV="$work/records.tsv" "$build/bench/sort_bench" \
    --benchmark_repetitions=$runs --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>"$work/bench.log"

best=""
for _ in $(seq $runs); do
    start=$(date +%s%N)
    LC_ALL=C sort --parallel=1 -t "$(printf '\t')" -k2,2 -k1,1 "$work/records.tsv" >"$work/sorted.tsv"
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
done

python3 - "$work/ours.json" "$best" "$(stat -c %s "$work/records.tsv")" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
gnu_ms = float(sys.argv[2])
text_bytes = int(sys.argv[3])
runs = {b["run_name"]: b for b in report["benchmarks"] if b.get("aggregate_name") == "median"}
sort_ms = runs["BM_SortDatabase/0/real_time"]["real_time"]
small_ms = runs["BM_SortDatabase/400000/real_time"]["real_time"]
locate = runs["BM_LocateRecords/real_time"]
locate_mbs = locate["bytes_per_second"] / 1e6
print(f"records as text:               {text_bytes / 1e6:.1f} MB")
print(f"GNU sort (best of runs):       {gnu_ms:8.1f} ms")
print(f"database sort (median):        {sort_ms:8.1f} ms   {sort_ms / gnu_ms:.2f} x GNU sort (target <= 2)")
print(f"  with a 400,000-byte budget:  {small_ms:8.1f} ms   {small_ms / gnu_ms:.2f} x GNU sort")
print(f"locate (median):               {locate_mbs:8.0f} MB/s (target >= 300)")
ok = sort_ms <= 2 * gnu_ms and locate_mbs >= 300
print("targets met" if ok else "TARGETS MISSED")
sys.exit(0 if ok else 1)
PY
