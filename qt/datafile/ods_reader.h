#pragma once
// OpenDocument spreadsheets (.ODS, as LibreOffice Calc saves them): a zip archive whose
// content.xml holds the tables. The first table's cells go into the loaded sheet the other
// readers fill, through the same archive reader as .XLSX.
#include <cstdint>
#include <span>

#include "core/database/datafile/data_file_formats.h"
#include "core/database/datafile/data_sheet.h"

namespace tabulon {

bool ReadOdsSheet(std::span<const uint8_t> bytes, DataSheet& sheet);

// ".ODS" and its reader.
DataFileFormat OdsDataFileFormat();

} // namespace tabulon
