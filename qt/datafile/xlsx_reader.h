#pragma once
// Excel 2007 and later workbooks (.XLSX): a zip archive of XML parts. The first worksheet's
// cells, with the number formats of the styles part and the column widths, go into the same
// loaded sheet the core's readers fill; the format joins the core's list for the import.
#include <cstdint>
#include <span>

#include "core/database/datafile/data_file_formats.h"
#include "core/database/datafile/data_sheet.h"

namespace tabulon {

bool ReadXlsxSheet(std::span<const uint8_t> bytes, DataSheet& sheet);

// ".XLSX" and its reader.
DataFileFormat XlsxDataFileFormat();

// The core's formats, .XLSX and .ODS: what the program's import reads.
std::vector<DataFileFormat> AllDataFileFormats();

} // namespace tabulon
