#!/usr/bin/env bash
# Installs what is needed, builds Tabulon and opens the shipped address example,
# data/examples/ADDRESS.LOF, in the desktop program. On a machine without a display it says
# so and prints the example to build/example/ADDRESS.pdf instead, as run-example.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display (DISPLAY is not set): printing the example to a PDF instead" >&2
  exec bash scripts/run-example.sh
fi
bash scripts/build.sh
exec ./build/app/tabulon gui data/examples/ADDRESS.LOF
