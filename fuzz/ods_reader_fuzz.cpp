// The .ODS reader over arbitrary bytes, as the import and a merge drive it. Bytes that begin
// like a zip archive are the file itself; any other bytes are content.xml stored in an
// archive, so the XML reading gets the mutations rather than the zip directory's checks.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "qt/datafile/xlsx_reader.h"
#include "read_all_cells.h"
#include "stored_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<tabulon::DataFileFormat> formats = tabulon::AllDataFileFormats();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.substr(0, 2) == "PK") {
        tabulon::ReadAllCells("fuzz.ods", data, size, formats);
        return 0;
    }
    const std::vector<uint8_t> archive = tabulon::StoredArchive({{"content.xml", bytes}});
    if (!archive.empty()) tabulon::ReadAllCells("fuzz.ods", archive.data(), archive.size(), formats);
    return 0;
}
