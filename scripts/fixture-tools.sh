#!/usr/bin/env bash
# Installs the programs that regenerate the spreadsheet fixtures under tests/fixtures/datafile/
# (LibreOffice for .xls/.xlsx/.dbf, gnumeric for Excel 5/95) and the metafile under
# tests/fixtures/pictures/ (LibreOffice Draw). They are large, so neither the build nor CI
# installs them: the tests read the committed fixtures.
set -euo pipefail

packages=(libreoffice-calc-nogui libreoffice-base-drivers gnumeric libreoffice-draw-nogui)

bash "$(dirname "$0")/install-packages.sh" fixture-tools "${packages[@]}"
