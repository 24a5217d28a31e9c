#pragma once
// Excel 97–2003 (BIFF8) and Excel 5/95 (BIFF5) workbooks: the first worksheet's cells with
// their number formats, and the column widths. Reads the workbook stream of the compound
// file, or a bare workbook stream.
#include <cstdint>
#include <span>

#include "core/database/datafile/data_sheet.h"

namespace tabulon {

bool ReadXlsSheet(std::span<const uint8_t> bytes, DataSheet& sheet);

} // namespace tabulon
