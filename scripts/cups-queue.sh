#!/usr/bin/env bash
# Starts the system's print server when it is not running and gives it a queue that prints
# to PDF files ("Tabulon_PDF", cups-pdf, Letter paper), so printing can be tested end to end
# through the real print system. Needs root (or sudo) and the packages cups and
# printer-driver-cups-pdf (the bootstrap installs them). The PDFs land in $HOME/PDF of the
# user who prints.
set -euo pipefail
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  "${as_root[@]}" cupsd
  for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "scheduler is running" && break; sleep 0.1; done
fi
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if ! lpstat -p Tabulon_PDF >/dev/null 2>&1; then
  "${as_root[@]}" lpadmin -p Tabulon_PDF -E -v cups-pdf:/ -P "$ppd" 2>/dev/null
fi
"${as_root[@]}" lpadmin -p Tabulon_PDF -o PageSize=Letter 2>/dev/null
lpstat -p Tabulon_PDF
