// Zip archives in memory, read through libzip, in a module of its own: libzip and the
// libraries it brings are loaded when the first .XLSX file is read (qt/datafile/xlsx_archive.h),
// not at every start of the program.
#include <cstddef>
#include <cstdint>

#include <zip.h>

#define TABULON_EXPORT extern "C" __attribute__((visibility("default")))

// The archive of bytes, which stay the caller's and must outlive it; null when it is none.
TABULON_EXPORT void* tabulon_zip_open(const uint8_t* bytes, size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes, size, 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) zip_source_free(source);
    zip_error_fini(&error);
    return archive;
}

// The part of that name, any case, or null.
TABULON_EXPORT void* tabulon_zip_open_part(void* archive, const char* name)
{
    return zip_fopen(static_cast<zip_t*>(archive), name, ZIP_FL_NOCASE);
}

// The uncompressed size the archive's directory gives the part (not to be trusted: for
// progress only), 0 when it gives none.
TABULON_EXPORT unsigned long long tabulon_zip_part_size(void* archive, const char* name)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(static_cast<zip_t*>(archive), name, ZIP_FL_NOCASE, &st) != 0) return 0;
    return (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
}

// The bytes read into block, 0 at the end, negative when the part is damaged.
TABULON_EXPORT long long tabulon_zip_read(void* part, char* block, size_t size)
{
    return zip_fread(static_cast<zip_file_t*>(part), block, size);
}

TABULON_EXPORT void tabulon_zip_close_part(void* part) { zip_fclose(static_cast<zip_file_t*>(part)); }

TABULON_EXPORT void tabulon_zip_close(void* archive) { zip_discard(static_cast<zip_t*>(archive)); }
