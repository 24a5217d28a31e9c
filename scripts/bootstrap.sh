#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tabulon need.
# Idempotent and quiet when everything is present; works as root or through sudo.
set -euo pipefail

packages=(
  # toolchain
  g++ clang cmake ninja-build pkg-config
  # the layering check of the test suite
  python3
  libclang-rt-14-dev
  # GUI and drawing library
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins
  libgl1-mesa-dev
  # lupdate and lrelease for the catalogues of the desktop program's texts, and Qt's own
  # catalogues (German standard buttons)
  qt6-l10n-tools qt6-translations-l10n
  # picture formats beyond Qt's: WordPerfect Graphics, and EPS through Ghostscript drawn
  # from its PDF by poppler
  libwpg-dev librevenge-dev ghostscript libpoppler-qt6-dev
  # the TIFF library Qt's TIFF plugin uses, whose messages the program routes
  libtiff-dev
  # test and benchmark frameworks, JSON
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  # zip archives of the .XLSX import
  libzip-dev
  # rendered pages written to PNG a row at a time
  libpng-dev
  # fonts metric-compatible with the faces layouts name ("Arial", "Times New Roman", ...)
  fonts-liberation fonts-dejavu-core
  # a face with the Chinese, Japanese and Korean characters that merged names may hold
  fonts-wqy-zenhei
  # independent checkers used by the tests
  zbar-tools libzbar-dev poppler-utils dmtx-utils
  # the encoder of the symbologies beyond the four the program draws itself
  libzint-dev
  # the print system, and a queue that prints to PDF files for the end-to-end print test
  cups printer-driver-cups-pdf
  # locale definitions (a decimal-comma locale for the tests)
  locales
  # the print benchmark's peak-memory measure
  time
  # fixture tools for the picture tests
  imagemagick netpbm ps2eps
  # the install test asks the desktop's own type database what a layout file is
  shared-mime-info libglib2.0-bin
  # the checks of what the package ships: the launcher, the AppStream metainfo, the manual
  # page and the bash completion
  desktop-file-utils appstream mandoc bash-completion
)

bash "$(dirname "$0")/install-packages.sh" bootstrap "${packages[@]}"

# A locale whose decimal separator is a comma, so the tests can show that number texts are
# read and written the same whatever the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
  elif command -v sudo >/dev/null 2>&1; then
    sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
  fi
fi
