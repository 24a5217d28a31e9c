#!/usr/bin/env bash
# Importing a 100,000-row, 7-column CSV file (about 10 MB): `tabulon import` on the command
# line against sqlite3's .import of the same file into a table of a new database file.
# Target: the import takes no longer than sqlite3.
#
#   bench/compare_import.sh [BUILD_DIR]      (default build-bench, configured here if needed)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=5

cmake -S "$root" -B "$build" -G Ninja -DTABULON_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target import_bench tabulon >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

TABULON_IMPORT_BENCH_CSV="$work/list.csv" "$build/bench/import_bench" \
    --benchmark_repetitions=$runs --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/core.json" --benchmark_out_format=json >/dev/null 2>"$work/bench.log"

# Best of the runs, in milliseconds, of a command run in $work.
best_ms() {
    local best="" start end ms
    for _ in $(seq $runs); do
        rm -f "$work"/list.LDB "$work"/list.LBG "$work"/list.LOF "$work"/list.ldb "$work"/list.lbg \
              "$work"/list.lof "$work/list.sqlite"
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [[ -z "$best" || $ms -lt $best ]]; then best=$ms; fi
    done
    echo "$best"
}

ours=$(best_ms "$build/app/tabulon" import "$work/list.csv" --delimiter comma)
core=$(python3 -c 'import json,sys; r=json.load(open(sys.argv[1]));
print(next(b["real_time"] for b in r["benchmarks"] if b.get("aggregate_name") == "median"))' "$work/core.json")

echo "CSV file:                         $(( $(stat -c %s "$work/list.csv") / 1000 )) kB, 100000 rows"
printf 'tabulon import (best of runs):    %6d ms   (scan and import alone, median: %.0f ms)\n' "$ours" "$core"

if ! command -v sqlite3 >/dev/null 2>&1; then
    echo "sqlite3 is not installed (Debian package sqlite3): no comparison made" >&2
    exit 2
fi
theirs=$(best_ms sqlite3 "$work/list.sqlite" ".mode csv" ".import $work/list.csv list")
printf 'sqlite3 .import (best of runs):   %6d ms\n' "$theirs"
if (( ours <= theirs )); then
    echo "target met: no slower than sqlite3"
else
    echo "TARGET MISSED: slower than sqlite3"
    exit 1
fi
