#pragma once
// Reads a data file through the factory's reader and CellToText, the way the import does.
#include <cstdint>
#include <string>
#include <vector>

#include "core/database/datafile/data_file_formats.h"

namespace tabulon::testing {

struct SheetTexts {
    bool opened = false;
    uint32_t rows = 0, columns = 0;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<DataCellAttributes>> attributes;
    size_t replaced = 0;
};

SheetTexts ReadSheetTexts(const std::string& path,
                          const std::vector<DataFileFormat>& formats = CoreDataFileFormats());
SheetTexts ReadSheetTextsFromBytes(const std::string& extension, const std::vector<uint8_t>& bytes,
                                   const std::vector<DataFileFormat>& formats = CoreDataFileFormats());

std::string FixturePath(const std::string& name);
std::vector<uint8_t> ReadFixture(const std::string& name);

} // namespace tabulon::testing
