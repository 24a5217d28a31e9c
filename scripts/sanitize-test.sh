#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UBSan into build-asan/ (clang, -O1, no
# debug information beyond line tables, so it builds quickly) and runs every test there.
# The first memory fault, leak or undefined behaviour fails its test. The same build holds
# the fuzz targets (TABULON_FUZZ), so CI's short fuzz run needs no build of its own:
#   TABULON_FUZZ_BUILD=build-asan bash scripts/fuzz.sh all 30 2
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
CXX=clang++ cmake -S . -B build-asan -G Ninja -DTABULON_SANITIZE=ON -DTABULON_FUZZ=ON -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" >/dev/null
cmake --build build-asan -j"${TABULON_BUILD_JOBS:-$(nproc)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j"${TABULON_TEST_JOBS:-$(nproc)}"
