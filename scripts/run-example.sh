#!/usr/bin/env bash
# Builds Tabulon, shows the small example layout as JSON and prints the shipped address
# example (40 addresses on the 30-up Letter sheet) to build/example/ADDRESS.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
./build/app/tabulon dump build/example/SAMPLE.LOF
mkdir -p build/example
./build/app/tabulon print data/examples/ADDRESS.LOF -o build/example/ADDRESS.pdf \
  --stocks data/LBSPECS.DAT --stock 0
echo "run-example: the address labels are in $(pwd)/build/example/ADDRESS.pdf" >&2
