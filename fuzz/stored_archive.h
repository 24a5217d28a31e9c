#pragma once
// A zip archive written in memory with libzip, its parts stored uncompressed: fuzzed text put
// in a well-formed archive, so the XML readers get the mutations rather than the zip
// directory's checks.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include <zip.h>

namespace tabulon {

// The archive's bytes, or none when libzip could not write it.
inline std::vector<uint8_t> StoredArchive(std::initializer_list<std::pair<const char*, std::string_view>> parts)
{
    std::vector<uint8_t> out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) return out;
    // Kept past zip_close, which frees what it was opened on once.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    if (!archive) {
        zip_source_free(target);
        zip_source_free(target);
        return out;
    }
    bool ok = true;
    for (const auto& [name, text] : parts) {
        zip_source_t* part = zip_source_buffer(archive, text.data(), text.size(), 0);
        const zip_int64_t index = part ? zip_file_add(archive, name, part, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (part) zip_source_free(part);
            ok = false;
            break;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (!ok || zip_close(archive) < 0) {
        zip_discard(archive);
        zip_source_free(target);
        return out;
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

} // namespace tabulon
