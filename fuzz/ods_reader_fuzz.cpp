// The .ODS reader over arbitrary bytes, as the import and a merge drive it. Bytes that begin
// like a zip archive are the file itself; any other bytes are content.xml stored in an
// archive, so the XML reading gets the mutations rather than the zip directory's checks.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <zip.h>

#include "qt/datafile/xlsx_reader.h"
#include "read_all_cells.h"

namespace {

// A stored archive holding content.xml.
std::vector<uint8_t> Archive(std::string_view content)
{
    std::vector<uint8_t> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) return out;
    zip_source_keep(target);
    if (zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr)) {
        zip_source_t* part = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (part && zip_file_add(archive, "content.xml", part, ZIP_FL_OVERWRITE) < 0) zip_source_free(part);
        zip_close(archive);
    }
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size > 0) {
            out.resize(size_t(size));
            if (zip_source_read(target, out.data(), zip_uint64_t(size)) != size) out.clear();
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<tabulon::DataFileFormat> formats = tabulon::AllDataFileFormats();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.substr(0, 2) == "PK") {
        tabulon::ReadAllCells("fuzz.ods", data, size, formats);
        return 0;
    }
    const std::vector<uint8_t> archive = Archive(bytes);
    if (!archive.empty()) tabulon::ReadAllCells("fuzz.ods", archive.data(), archive.size(), formats);
    return 0;
}
