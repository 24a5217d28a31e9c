#pragma once
// Lotus 1-2-3 release 1 worksheets (.WKS), after Lotus's "Worksheet File Format": records of a
// 16-bit type, a 16-bit length and a body; cells carry a format byte whose type and decimals
// become the import's flags.
#include <cstdint>
#include <span>

#include "core/database/datafile/data_sheet.h"
#include "core/database/datafile/number_format.h"

namespace tabulon {

bool ReadWksSheet(std::span<const uint8_t> bytes, DataSheet& sheet);

// The cell format byte: bit 7 protection, bits 4–6 the type, bits 0–3 the decimals or, for
// type 7, the special format. defaultFormat stands in for special format 15, "default".
NumberFormat WksCellFormat(uint8_t format, uint8_t defaultFormat);

} // namespace tabulon
