#!/usr/bin/env bash
# Installs the programs that regenerate the spreadsheet fixtures under tests/fixtures/datafile/
# (LibreOffice for .xls/.xlsx/.dbf, gnumeric for Excel 5/95) and the metafile under
# tests/fixtures/pictures/ (LibreOffice Draw). They are large, so neither the build nor CI
# installs them: the tests read the committed fixtures.
set -euo pipefail

packages=(libreoffice-calc-nogui libreoffice-base-drivers gnumeric libreoffice-draw-nogui)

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
  echo "fixture-tools: these packages are missing and I am not root (no sudo): ${missing[*]}" >&2
  exit 1
fi

echo "fixture-tools: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
