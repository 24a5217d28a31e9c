#!/usr/bin/env bash
# Peak memory of the command line on files made to cost memory: a 10 MB layout of polygon
# records cut short after the records (every 40-byte record claims a 1,212-byte block the
# file does not hold), dumped, rendered and printed; and a database of 1,000,000 records
# listed by records. Target: each run's peak under 100 times the input's size or 100 MB,
# whichever is larger. Reports wall time and peak memory; exits 1 when a target is missed.
#   bash bench/hostile_memory_bench.sh [LAYOUT_MB] [RECORDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

tabulon=$PWD/build/app/tabulon
layout_mb=${1:-10}
records=${2:-1000000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Header (size 202, magic 20102, the object count), one zero style, then the records.
python3 - "$work/cut.lof" "$layout_mb" <<'PY'
import struct, sys
size = int(float(sys.argv[2]) * 1024 * 1024)
n = (size - 202 - 94) // 40
head = struct.pack('<HIii', 202, 20102, n - 1, 0).ljust(202, b'\0')
record = struct.pack('<HHBBiBBi', 1212, 101, 26, 0, 0, 0, 0, 0).ljust(40, b'\0')
with open(sys.argv[1], 'wb') as f:
    f.write(head + b'\0' * 94 + record * n)
PY
python3 - "$work/db.txt" "$records" <<'PY'
import sys
with open(sys.argv[1], 'w') as f:
    for i in range(int(sys.argv[2])):
        f.write(f"Name {i}\tStreet {i}\tCity {i % 977}\r\n")
PY
"$tabulon" import "$work/db.txt" >/dev/null

missed=0
printf '%-28s  %10s  %8s  %9s  %9s\n' run "input MB" "wall s" "peak MB" "limit MB"
measure() {  # name, input bytes, command...
  local name=$1 input=$2
  shift 2
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null
  read -r wall peak_kb <"$work/time"
  local limit_kb=$(( input * 100 / 1024 ))
  (( limit_kb < 100 * 1024 )) && limit_kb=$(( 100 * 1024 ))
  awk -v name="$name" -v in_b="$input" -v wall="$wall" -v kb="$peak_kb" -v lim="$limit_kb" \
    'BEGIN { printf "%-28s  %10.1f  %8.2f  %9.1f  %9.0f\n", name, in_b / 1048576, wall, kb / 1024, lim / 1024 }'
  if (( peak_kb >= limit_kb )); then
    echo "  missed: $name peaked at ${peak_kb} KB (limit ${limit_kb} KB)"; missed=1
  fi
}

layout_bytes=$(stat -c %s "$work/cut.lof")
measure "dump cut layout" "$layout_bytes" "$tabulon" dump "$work/cut.lof"
measure "render --layout cut layout" "$layout_bytes" "$tabulon" render "$work/cut.lof" -o "$work/l.png" --layout --dpi 100
measure "render cut layout" "$layout_bytes" "$tabulon" render "$work/cut.lof" -o "$work/p.png" --dpi 100
measure "print cut layout" "$layout_bytes" "$tabulon" print "$work/cut.lof" -o "$work/p.pdf"
db_bytes=$(( $(stat -c %s "$work/db.ldb") + $(stat -c %s "$work/db.lbg") ))
measure "records of $records" "$db_bytes" "$tabulon" records "$work/db.lof"
exit $missed
