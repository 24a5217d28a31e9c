#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tabulon need.
# Idempotent and quiet when everything is present; works as root or through sudo.
set -euo pipefail

packages=(
  # toolchain
  g++ clang cmake ninja-build pkg-config
  libclang-rt-14-dev
  # GUI and drawing library
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins
  libgl1-mesa-dev
  # picture formats beyond Qt's: WordPerfect Graphics, and EPS through Ghostscript drawn
  # from its PDF by poppler
  libwpg-dev librevenge-dev ghostscript libpoppler-qt6-dev
  # test and benchmark frameworks, JSON
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  # zip archives of the .XLSX import
  libzip-dev
  # fonts metric-compatible with the faces layouts name ("Arial", "Times New Roman", ...)
  fonts-liberation fonts-dejavu-core
  # independent checkers used by the tests
  zbar-tools libzbar-dev poppler-utils
  # the print benchmark's peak-memory measure
  time
  # fixture tools for the picture tests
  imagemagick netpbm ps2eps
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "bootstrap: these packages are missing and I am not root (no sudo): ${missing[*]}" >&2
  exit 1
fi

echo "bootstrap: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
