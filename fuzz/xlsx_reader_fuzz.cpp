// The .XLSX reader over arbitrary bytes, as the import drives it. Bytes that begin like a zip
// archive are the workbook itself, which exercises the archive reader; any other bytes are
// worksheet XML, optionally followed by shared strings and styles (the parts split at NUL
// bytes), stored in a well-formed workbook, so the XML readers get the mutations rather than
// the zip directory's checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qt/datafile/xlsx_reader.h"
#include "read_all_cells.h"
#include "stored_archive.h"

namespace {

// XlsxParser finds its parts through relationships and does not ask for this one, so the list of
// types can stay empty.
constexpr std::string_view kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";
// The Target has to match the name under which Workbook adds kWorkbook, since the reader follows
// this relationship to reach it.
constexpr std::string_view kRootRels =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";
constexpr std::string_view kWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
// rId1 is the id that the sheet element in kWorkbook names; strings and styles are found by the
// ending of their Type. Targets are relative to xl/, so the first resolves to
// xl/worksheets/sheet1.xml.
constexpr std::string_view kWorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// A stored (uncompressed) workbook holding the three parts.
std::vector<uint8_t> Workbook(std::string_view sheet, std::string_view strings, std::string_view styles)
{
    return tabulon::StoredArchive({{"[Content_Types].xml", kContentTypes},
                                   {"_rels/.rels", kRootRels},
                                   {"xl/workbook.xml", kWorkbook},
                                   {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                                   {"xl/worksheets/sheet1.xml", sheet},
                                   {"xl/sharedStrings.xml", strings},
                                   {"xl/styles.xml", styles}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<tabulon::DataFileFormat> formats = tabulon::AllDataFileFormats();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.substr(0, 2) == "PK") {
        tabulon::ReadAllCells("fuzz.xlsx", data, size, formats);
        return 0;
    }
    std::string_view parts[3];
    std::string_view rest = bytes;
    for (int i = 0; i < 3; ++i) {
        // The third part takes all that is left, later NULs included: A NUL B NUL C NUL D gives A,
        // B and C NUL D. Parts the input lacks are stored empty.
        const size_t nul = i < 2 ? rest.find('\0') : std::string_view::npos;
        parts[i] = rest.substr(0, nul);
        rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    }
    const std::vector<uint8_t> workbook = Workbook(parts[0], parts[1], parts[2]);
    if (!workbook.empty()) tabulon::ReadAllCells("fuzz.xlsx", workbook.data(), workbook.size(), formats);
    return 0;
}
