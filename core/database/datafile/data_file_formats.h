#pragma once
// Which reader reads a data file: chosen by the file's extension, whatever its case (".xls",
// ".Xls" and ".XLS" alike). The core reads .XLS, .DBF and .WKS; the Qt layer adds .XLSX
// (XlsxDataFileFormat in qt/datafile/) to the list it hands to the import.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/datafile/data_file_reader.h"
#include "core/database/datafile/sheet_reader.h"

namespace tabulon {

struct DataFileFormat {
    std::string extension;  // point included, upper case: ".XLS"
    DataSheetParser parse;
};

std::vector<DataFileFormat> CoreDataFileFormats();

const DataFileFormat* FindDataFileFormat(std::string_view path,
                                         const std::vector<DataFileFormat>& formats);

// True when one of the formats reads the file; every other file is delimited text.
bool UsesDataLibrary(std::string_view path, const std::vector<DataFileFormat>& formats);

// A reader for the file, or nullptr when none of the formats reads it.
std::unique_ptr<DataFileReader> MakeDataFileReader(std::string_view path,
                                                   const std::vector<DataFileFormat>& formats);

} // namespace tabulon
