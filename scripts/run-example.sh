#!/usr/bin/env bash
# Builds Tabulon and runs it on the example layout the build makes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
./build/app/tabulon dump build/example/SAMPLE.LOF
