/*
 * Maps a path's extension to the parser for that format. The lookup, the yes-or-no test and the
 * reader factory all go through FindDataFileFormat, so they agree on which files are covered.
 */
#include "core/database/datafile/data_file_formats.h"

#include <cctype>

#include "core/database/datafile/dbf_reader.h"
#include "core/database/datafile/wks_reader.h"
#include "core/database/datafile/xls_reader.h"

namespace tabulon {

namespace {

// The last point counts only if it comes after the last slash of either kind: "data.old/list" has
// no extension.
std::string UpperExtension(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t point = path.find_last_of('.');
    if (point == std::string_view::npos || (slash != std::string_view::npos && point < slash)) {
        return {};
    }
    std::string ext(path.substr(point));
    for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

} // namespace

std::vector<DataFileFormat> CoreDataFileFormats()
{
    return {
        {".XLS", ReadXlsSheet},
        {".DBF", ReadDbfSheet},
        {".WKS", ReadWksSheet},
    };
}

// The result points into formats, so it is valid only while that list lives and is not changed.
// The first match wins, and entries must be upper case to be found.
const DataFileFormat* FindDataFileFormat(std::string_view path,
                                         const std::vector<DataFileFormat>& formats)
{
    const std::string ext = UpperExtension(path);
    if (ext.empty()) return nullptr;
    for (const DataFileFormat& format : formats) {
        if (format.extension == ext) return &format;
    }
    return nullptr;
}

bool UsesDataLibrary(std::string_view path, const std::vector<DataFileFormat>& formats)
{
    return FindDataFileFormat(path, formats) != nullptr;
}

std::unique_ptr<DataFileReader> MakeDataFileReader(std::string_view path,
                                                   const std::vector<DataFileFormat>& formats)
{
    const DataFileFormat* format = FindDataFileFormat(path, formats);
    if (!format) return nullptr;
    return std::make_unique<SheetReader>(format->parse);
}

} // namespace tabulon
