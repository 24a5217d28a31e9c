#!/usr/bin/env bash
# Prints the shipped example through the real print system (the cups-pdf queue
# "Tabulon_PDF" that scripts/cups-queue.sh sets up) and checks what CUPS wrote against
# `tabulon print -o` of the same layout: the page count, and each page's picture within a
# small tolerance (cups-pdf distils the job again, so the pictures are compared, not the
# texts). Without the queue the test is skipped (exit 77).
#   cups_print_test.sh TABULON LAYOUT.LOF
set -euo pipefail
tabulon=$1 layout=$2
lpstat -p Tabulon_PDF >/dev/null 2>&1 || { echo "no Tabulon_PDF queue: skipped"; exit 77; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
out="$HOME/PDF"
mkdir -p "$out"
before=$(ls "$out" 2>/dev/null | sort)

"$tabulon" print "$layout" -o "$work/reference.pdf" --paper letter
"$tabulon" print "$layout" --printer Tabulon_PDF --paper letter

# The job is done when the queue is empty and a new file has appeared.
printed=""
for _ in $(seq 600); do
  if [ -z "$(lpstat -o Tabulon_PDF 2>/dev/null)" ]; then
    printed=$(comm -13 <(echo "$before") <(ls "$out" | sort) | grep '\.pdf$' | tail -n 1 || true)
    [ -n "$printed" ] && break
  fi
  sleep 0.1
done
[ -n "$printed" ] || { echo "FAIL: CUPS wrote no PDF into $out"; exit 1; }
printed="$out/$printed"

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
want=$(pages "$work/reference.pdf"); got=$(pages "$printed")
[ "$want" = "$got" ] || { echo "FAIL: $got pages printed, $want expected"; exit 1; }

status=0
for p in $(seq "$want"); do
  pdftoppm -r 100 -gray -f "$p" -l "$p" "$work/reference.pdf" "$work/ref" 2>/dev/null
  pdftoppm -r 100 -gray -f "$p" -l "$p" "$printed" "$work/cups" 2>/dev/null
  python3 - "$(ls "$work"/ref-*.pgm)" "$(ls "$work"/cups-*.pgm)" "$p" <<'PY' || status=1
import sys
def read(path):
    data = open(path, "rb").read()
    parts = data.split(b"\n", 3)
    w, h = map(int, parts[1].split())
    return w, h, parts[3]
(w, h, a), (w2, h2, b) = read(sys.argv[1]), read(sys.argv[2])
page = sys.argv[3]
if (w, h) != (w2, h2):
    sys.exit(f"FAIL: page {page} is {w2}x{h2} pixels, {w}x{h} expected")
# Blocks of 8 x 8 pixels (about 2 mm) compared by their mean grey: a glyph drawn a little
# differently changes a block slightly, a label in the wrong place changes many a lot.
B = 8
bad = total = 0
for by in range(0, h - B + 1, B):
    for bx in range(0, w - B + 1, B):
        sa = sb = 0
        for y in range(by, by + B):
            ra, rb = a[y * w + bx: y * w + bx + B], b[y * w + bx: y * w + bx + B]
            sa += sum(ra); sb += sum(rb)
        total += 1
        if abs(sa - sb) / (B * B) > 48:
            bad += 1
share = bad / total
print(f"page {page}: {bad} of {total} blocks differ ({share:.2%})")
if share > 0.02:
    sys.exit(f"FAIL: page {page} differs from the PDF of tabulon print")
PY
  rm -f "$work"/ref-*.pgm "$work"/cups-*.pgm
done
rm -f "$printed"
exit $status
