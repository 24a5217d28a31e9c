#pragma once
// What a file dropped on the frame is, by its extension in any case: a layout opens as
// File > Open would open it, a data file is imported as the database window's "&Import Data
// File..." would import it; the frame takes no other file.
#include <string_view>
#include <vector>

#include "core/database/datafile/data_file_formats.h"

namespace tabulon {

enum class TDroppedFile { Layout, DataFile, Other };

// A data file is delimited text (.CSV, .TSV, .TXT) or of one of the formats the import reads.
TDroppedFile DroppedFileKind(std::string_view path, const std::vector<DataFileFormat>& formats);

} // namespace tabulon
