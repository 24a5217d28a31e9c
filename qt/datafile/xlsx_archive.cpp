#include "qt/datafile/xlsx_archive.h"

#include <zip.h>

namespace tabulon {

XlsxArchive::~XlsxArchive()
{
    if (archive_) zip_discard(archive_);
}

bool XlsxArchive::Open(std::span<const uint8_t> bytes)
{
    if (archive_ || bytes.empty()) return false;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return false;
    }
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_) zip_source_free(source);
    zip_error_fini(&error);
    return archive_ != nullptr;
}

std::optional<std::string> XlsxArchive::Part(const std::string& name) const
{
    if (!archive_) return std::nullopt;
    zip_file_t* file = zip_fopen(archive_, name.c_str(), ZIP_FL_NOCASE);
    if (!file) return std::nullopt;
    // The size the directory claims is not trusted: read in blocks up to the limit.
    std::string out;
    char block[65536];
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, block, sizeof block);
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        if (out.size() + size_t(n) > kMaxPartBytes) { ok = false; break; }
        out.append(block, size_t(n));
    }
    zip_fclose(file);
    if (!ok) return std::nullopt;
    return out;
}

} // namespace tabulon
