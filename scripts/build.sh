#!/usr/bin/env bash
# Configures and builds Tabulon into build/ (after installing what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
# clang builds this code base in half the time gcc takes (the tests above all); a build/
# already configured keeps the compiler it was made with.
CXX=${CXX:-clang++} cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
