#pragma once
// The text the import stores for the reader's current cell.
#include <cstdint>
#include <string>

#include "core/database/datafile/data_file_reader.h"

namespace tabulon {

constexpr size_t kMaxCellText = 255;

// False when a reader call fails, which fails the import. Type 1, a cell without a value,
// gives an empty text: a label should show nothing where the sheet has nothing.
bool CellToText(DataFileReader& reader, int16_t type, uint16_t width, int16_t decimals,
                uint32_t flags, std::string& text);

} // namespace tabulon
