#!/usr/bin/env bash
# Times the design window's edits (move, undo, zoom at 1,000 and 10,000 objects, every child
# window open) on a private X server, as a user's screen shows them. Builds the benchmarks
# into build-bench/ first. Needs Xvfb (Debian's xvfb).
#   bash bench/desktop_edit_bench.sh [benchmark flags, e.g. --benchmark_filter=Zoom]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v xvfb-run >/dev/null || { echo "desktop_edit_bench.sh: xvfb-run is missing (apt-get install xvfb)" >&2; exit 2; }
CXX=${CXX:-clang++} cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABULON_BENCH=ON >/dev/null
cmake --build build-bench --target desktop_edit_bench >/dev/null
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/desktop_edit_bench "$@"
