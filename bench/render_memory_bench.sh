#!/usr/bin/env bash
# Renders the first page of the shipped address example (30 labels on a Letter sheet) to PNG
# at 600 dpi in black and white, grey and colour, and beside it poppler's pdftoppm making the
# same black-and-white page at 600 dpi from the PDF that tabulon print writes of it, RUNS
# times each. Reports, from /usr/bin/time -v for the whole process, the median wall time and
# the largest peak memory (maximum resident set). Targets: mono under 40 MB, and no slower
# than pdftoppm. Exits 1 when a target is missed.
#   bash bench/render_memory_bench.sh [DPI]        (600 unless given; RUNS=5 by default)
#   BUILD_DIR=... picks the build (default build-bench, configured here with the benchmarks)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-5}
dpi=${1:-600}
bash "$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -G Ninja -DTABULON_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tabulon -j "${JOBS:-4}" >/dev/null

tabulon=$build/app/tabulon
layout=$root/data/examples/ADDRESS.LOF
stocks=(--stocks "$root/data/LBSPECS.DAT" --stock 0)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs a command under /usr/bin/time -v, appending "wall_seconds peak_kb" to $1.
measured() {
  local out=$1
  shift
  /usr/bin/time -v -o "$work/verbose" "$@" >/dev/null
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
    /Maximum resident set size/ { kb = $2 }
    END { print s, kb }' "$work/verbose" >>"$out"
}

"$tabulon" print "$layout" -o "$work/page.pdf" --to 1 "${stocks[@]}"
jobs=(mono grey colour pdftoppm)
# The command of a job, in cmd.
command_of() {
  case $1 in
    pdftoppm) cmd=(pdftoppm -r "$dpi" -mono -png -singlefile "$work/page.pdf" "$work/poppler") ;;
    *) cmd=("$tabulon" render "$layout" -o "$work/$1.png" --dpi "$dpi" --colours "$1" "${stocks[@]}") ;;
  esac
}
# A warm-up of each, then all of them in turns.
for j in "${jobs[@]}"; do command_of "$j"; "${cmd[@]}"; : >"$work/$j.times"; done
for _ in $(seq "$runs"); do
  for j in "${jobs[@]}"; do command_of "$j"; measured "$work/$j.times" "${cmd[@]}"; done
done

missed=0
printf '%-10s  %8s  %8s\n' "$dpi dpi" "wall s" "peak MB"
for j in "${jobs[@]}"; do
  wall=$(awk '{ print $1 }' "$work/$j.times" | median)
  peak_kb=$(awk '{ print $2 }' "$work/$j.times" | sort -g | tail -1)
  awk -v j="$j" -v wall="$wall" -v kb="$peak_kb" 'BEGIN { printf "%-10s  %8.2f  %8.1f\n", j, wall, kb / 1024 }'
  eval "wall_$j=$wall; peak_$j=$peak_kb"
done
awk -v kb="$peak_mono" 'BEGIN { exit !(kb >= 40 * 1024) }' && {
  echo "  missed: mono peak memory ${peak_mono} KB (target under 40 MB)"; missed=1; }
awk -v a="$wall_mono" -v b="$wall_pdftoppm" 'BEGIN { exit !(a > b) }' && {
  echo "  missed: mono took ${wall_mono} s, pdftoppm ${wall_pdftoppm} s"; missed=1; }
exit $missed
