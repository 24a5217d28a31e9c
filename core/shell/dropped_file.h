#pragma once
// What a file dropped on the frame is, by its extension in any case: a layout opens as
// File > Open would open it; for a data file the user chooses between merging the labels
// from it as File > "Merge from Data File..." would, and importing it as the database
// window's "&Import Data File..." would; the frame takes no other file.
#include <string_view>
#include <vector>

#include "core/base/user_messages.h"
#include "core/database/datafile/data_file_formats.h"

namespace tabulon {

enum class TDroppedFile { Layout, DataFile, Other };

// A data file is delimited text (.CSV, .TSV, .TXT) or of one of the formats the import reads.
TDroppedFile DroppedFileKind(std::string_view path, const std::vector<DataFileFormat>& formats);

enum class TDataFileDrop { Merge, Import, Cancel };

// "Merge the labels straight from NAME (Yes), or import it into the database (No)?", with
// Yes, No and Cancel.
TDataFileDrop AskDroppedDataFile(UserMessages& ui, std::string_view path);

} // namespace tabulon
