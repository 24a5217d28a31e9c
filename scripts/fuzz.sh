#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan (build-fuzz/) and
# runs them, each on its seed corpus (fuzz/corpus/NAME/) and the corpus it grew before
# (build-fuzz/corpus/NAME_fuzz/), with the format's tokens (fuzz/dict/NAME.dict) where the
# reader's own code is not what tells a good mutation (Qt's parsers are not instrumented).
# Not part of the test run.
#
#   bash scripts/fuzz.sh NAME SECONDS             one target (NAME or NAME_fuzz) for SECONDS
#   bash scripts/fuzz.sh all SECONDS [JOBS]       every target, JOBS of them at a time (1)
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]    the given targets (default every one), one
#                                                 after the other, SECONDS each (default 60)
#
# A finding (a crash, a sanitizer report, a leak, an input slower than TABULON_FUZZ_TIMEOUT
# seconds, default 20) stops that target, leaves the input under build-fuzz/findings/NAME/
# and makes the script fail once every target has run.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=1
if [ $# -ge 1 ] && ! [[ $1 =~ ^[0-9]+$ ]]; then
  [ $# -ge 2 ] && [[ $2 =~ ^[0-9]+$ ]] || { echo "usage: $0 NAME SECONDS | all SECONDS [JOBS] | [SECONDS] [TARGET...]" >&2; exit 2; }
  seconds=$2
  if [ "$1" = all ]; then
    targets=()
    jobs=${3:-1}
  else
    targets=("$1")
  fi
else
  seconds=${1:-60}
  shift || true
  targets=("$@")
fi

# TABULON_FUZZ_BUILD names a build that already holds the targets (the sanitizer suite's
# build-asan/); it is used as it is.
build=${TABULON_FUZZ_BUILD:-}
if [ -z "$build" ]; then
  build=build-fuzz
  bash scripts/bootstrap.sh
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DTABULON_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"${TABULON_BUILD_JOBS:-$(nproc)}"
fi
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name '*_fuzz' -printf '%f\n' | sort)
fi

# Stop at the first report of either sanitizer; Qt's and the font library's own leaks are
# not ours (scripts/lsan.supp says which and why).
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}"
export QT_QPA_PLATFORM=offscreen

run_one() {
  local t=${1%_fuzz}_fuzz
  local exe="$build/fuzz/$t"
  [ -x "$exe" ] || { echo "== $t: no such fuzz target" >&2; return 2; }
  local corpus="$build/corpus/$t" findings="$build/findings/${t%_fuzz}" seeds="fuzz/corpus/${t%_fuzz}"
  mkdir -p "$corpus" "$findings"
  local dirs=("$corpus") options=()
  [ -d "$seeds" ] && dirs+=("$seeds")
  [ -f "fuzz/dict/${t%_fuzz}.dict" ] && options+=("-dict=fuzz/dict/${t%_fuzz}.dict")
  local log="$build/findings/${t%_fuzz}.log"
  echo "== $t (${seconds}s)"
  if "$exe" -max_total_time="$seconds" -timeout="${TABULON_FUZZ_TIMEOUT:-20}" -print_final_stats=1 \
       -artifact_prefix="$findings/" "${options[@]}" "${dirs[@]}" >"$log" 2>&1; then
    echo "== $t: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs"
  else
    echo "== $t: FINDING (log: $log, input: $findings/)"
    grep -E 'ERROR: |runtime error:|SUMMARY:|Test unit written' "$log" | head -20
    return 1
  fi
}

failed=0
if [ "$jobs" -le 1 ]; then
  for t in "${targets[@]}"; do
    run_one "$t" || failed=1
  done
else
  marker=$build/findings/.failed
  mkdir -p "$build/findings"
  rm -f "$marker"
  for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    { run_one "$t" || touch "$marker"; } &
  done
  wait
  [ ! -e "$marker" ] || failed=1
fi
exit "$failed"
