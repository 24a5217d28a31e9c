#pragma once
// The import of spreadsheet and database files, read cell by cell through the data-file
// readers rather than as delimited text. Like the text import it has two stages: the scan
// builds the field layout and counts rows and columns, the import writes the records.
#include <string>

#include "core/database/db_layout.h"

namespace tabulon {

struct TProgramState;

// True for the files the readers take, by extension whatever its case: ".XLS", ".XLSX",
// ".DBF", ".WKS". Every other file is delimited text.
bool UsesDataLibrary(const std::string& path);

// False when no reader takes the file or a reader call fails.
bool ScanWithDataLibrary(TProgramState& state, const std::string& path, TDbLayout& layout);

// Writes the records, recomputing the layout over every cell. The record file is replaced
// only when every record was written.
bool ImportWithDataLibrary(TProgramState& state, const std::string& path,
                           const std::string& recordName, TDbLayout& layout);

} // namespace tabulon
