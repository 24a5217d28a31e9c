#pragma once
// dBASE III/IV tables (.DBF): one row per record that is not marked deleted, one column per
// field. Character, numeric, float, date and logical fields carry values; the text is decoded
// by the code page the header's language byte names.
#include <cstdint>
#include <span>

#include "core/database/datafile/data_sheet.h"

namespace tabulon {

bool ReadDbfSheet(std::span<const uint8_t> bytes, DataSheet& sheet);

// The Windows code page of a header's language byte; 0 when the byte names none.
int DbfCodePage(uint8_t languageDriver);

} // namespace tabulon
