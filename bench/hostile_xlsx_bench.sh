#!/usr/bin/env bash
# Time and peak memory of `tabulon import` on small workbooks made to cost much: one value
# in the last cell a sheet has (XFD1048576), 1,000,000 rows whose only values lie past the
# twentieth column, 5,000,000 rows of cells without a value, and 5,000,000 rows of one real
# value each. Target: the first three make one record of one field and peak under 100 MB;
# the last peaks under 100 bytes a record. Reports the workbook's size, wall time, peak
# memory and the record file's size; exits 1 when a target is missed.
#   bash bench/hostile_xlsx_bench.sh [ROWS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

tabulon=$PWD/build/app/tabulon
rows=${1:-5000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$rows" <<'PY'
import sys, zipfile
work, rows = sys.argv[1], int(sys.argv[2])
ns = 'http://schemas.openxmlformats.org/'
parts = {
    '[Content_Types].xml': '<?xml version="1.0"?><Types xmlns="' + ns + 'package/2006/content-types"/>',
    '_rels/.rels': '<?xml version="1.0"?><Relationships xmlns="' + ns + 'package/2006/relationships">'
                   '<Relationship Id="rId1" Type="' + ns + 'officeDocument/2006/relationships/officeDocument" '
                   'Target="xl/workbook.xml"/></Relationships>',
    'xl/workbook.xml': '<?xml version="1.0"?><workbook xmlns="' + ns + 'spreadsheetml/2006/main" xmlns:r="' + ns +
                       'officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>',
    'xl/_rels/workbook.xml.rels': '<?xml version="1.0"?><Relationships xmlns="' + ns + 'package/2006/relationships">'
                                  '<Relationship Id="rId1" Type="' + ns + 'officeDocument/2006/relationships/worksheet" '
                                  'Target="worksheets/sheet1.xml"/></Relationships>',
}
header = b'<row><c t="inlineStr"><is><t>Name</t></is></c></row>'
def workbook(name, body):
    with zipfile.ZipFile(f'{work}/{name}.xlsx', 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for part, text in parts.items():
            z.writestr(part, text)
        with z.open('xl/worksheets/sheet1.xml', 'w', force_zip64=True) as f:
            f.write(b'<?xml version="1.0"?><worksheet xmlns="' + ns.encode() + b'spreadsheetml/2006/main"><sheetData>')
            f.write(header)
            for chunk in body:
                f.write(chunk)
            f.write(b'</sheetData></worksheet>')
def repeated(row, n):
    for _ in range(n // 10000):
        yield row * 10000
    yield row * (n % 10000)
workbook('corner', [b'<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>'])
workbook('far', repeated(b'<row>' + b'<c/>' * 25 + b'<c><v>1</v></c></row>', min(rows, 1000000)))
workbook('blank', repeated(b'<row><c s="1"/></row>', rows))
workbook('values', repeated(b'<row><c><v>1</v></c></row>', rows))
PY

missed=0
printf '%-8s  %10s  %8s  %9s  %12s  %s\n' workbook "input KB" "wall s" "peak MB" "records" "record file bytes"
for name in corner far blank values; do
  /usr/bin/time -f '%e %M' -o "$work/time" "$tabulon" import "$work/$name.xlsx" >"$work/$name.out"
  read -r wall peak_kb <"$work/time"
  records=$(sed -n 's/^Rows *= *//p' "$work/$name.out")
  ldb=$(stat -c %s "$work/$name.ldb")
  printf '%-8s  %10d  %8.2f  %9.1f  %12d  %d\n' "$name" $(( $(stat -c %s "$work/$name.xlsx") / 1024 )) \
    "$wall" "$(awk -v k="$peak_kb" 'BEGIN { print k / 1024 }')" "$records" "$ldb"
  if [ "$name" = values ]; then
    if (( peak_kb * 1024 > records * 100 )); then echo "  missed: $name peaked at ${peak_kb} KB"; missed=1; fi
  else
    if (( records != 1 )); then echo "  missed: $name made $records records"; missed=1; fi
    if (( peak_kb > 100 * 1024 )); then echo "  missed: $name peaked at ${peak_kb} KB"; missed=1; fi
  fi
done
exit $missed
