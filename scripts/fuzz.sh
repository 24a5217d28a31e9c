#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and runs each for a while.
#   bash scripts/fuzz.sh [SECONDS_EACH] [TARGET...]     (default 60 seconds, every target)
# Not part of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
seconds=${1:-60}
shift || true
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTABULON_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -name '*_fuzz' -printf '%f\n' | sort)
fi
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds="fuzz/corpus/${t%_fuzz}"
  echo "== $t (${seconds}s)"
  if [ -d "$seeds" ]; then
    "build-fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=0 "$corpus" "$seeds"
  else
    "build-fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=0 "$corpus"
  fi
done
