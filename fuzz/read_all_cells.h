#pragma once
// Drives a reader over fuzzed bytes the way the import does: open, used size, every cell's
// attributes and text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/database/datafile/cell_to_text.h"
#include "core/database/datafile/data_file_formats.h"

namespace tabulon {

inline void ReadAllCells(const char* name, const uint8_t* data, size_t size,
                         const std::vector<DataFileFormat>& formats = CoreDataFileFormats())
{
    auto reader = MakeDataFileReader(name, formats);
    if (!reader || !reader->DsysInit()) return;
    if (reader->DFileOpenBytes({data, size})) {
        uint32_t rows = 0, columns = 0;
        reader->DFileGetActiveSize(rows, columns);
        // The import stops at 20 columns; a bound on rows keeps each run short.
        for (uint32_t r = 0; r < rows && r < 2000; ++r) {
            for (uint32_t c = 0; c < columns && c < 20; ++c) {
                DataCellAttributes a;
                if (!reader->DFileSetCursor(r, c) || !reader->DFileCellGetAttributes(a)) continue;
                std::string text;
                CellToText(*reader, a.type, a.width, a.decimals, a.flags, text);
            }
        }
        reader->DFileClose();
    }
    reader->DSysExit();
}

} // namespace tabulon
