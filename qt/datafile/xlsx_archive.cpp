/*
 * Reads parts of a zip archive in memory through functions looked up at run time in a separate
 * module. Open must succeed first; then Part returns a whole part as a string, while Stream hands
 * out a device that inflates as it is read. A non-null archive_ implies that the module was bound,
 * so the later calls use Zip() without a check.
 */
#include "qt/datafile/xlsx_archive.h"

#include "qt/modules/loadable_module.h"

namespace tabulon {

namespace {

struct ZipModule {
    void* (*open)(const uint8_t* bytes, size_t size);
    void* (*openPart)(void* archive, const char* name);
    long long (*read)(void* part, char* block, size_t size);
    unsigned long long (*partSize)(void* archive, const char* name);
    void (*closePart)(void* part);
    void (*close)(void* archive);
};

// The lookup runs once, on first use, and its result is kept, so a failed one is not tried again.
// A single missing function gives null, never a half-filled table.
const ZipModule* Zip()
{
    static const ZipModule* const module = [] () -> const ZipModule* {
        constexpr const char* kFile = "tabulon-zip.so";
        static ZipModule m;
        const bool found = BindModuleFunction(m.open, kFile, "tabulon_zip_open") &&
                           BindModuleFunction(m.openPart, kFile, "tabulon_zip_open_part") &&
                           BindModuleFunction(m.read, kFile, "tabulon_zip_read") &&
                           BindModuleFunction(m.partSize, kFile, "tabulon_zip_part_size") &&
                           BindModuleFunction(m.closePart, kFile, "tabulon_zip_close_part") &&
                           BindModuleFunction(m.close, kFile, "tabulon_zip_close");
        return found ? &m : nullptr;
    }();
    return module;
}

} // namespace

XlsxArchive::~XlsxArchive()
{
    if (archive_) Zip()->close(archive_);
}

bool XlsxArchive::Open(std::span<const uint8_t> bytes)
{
    // A second Open after a success is refused and leaves the first archive in place; after a
    // failure archive_ is still null and Open may be called again.
    if (archive_ || bytes.empty()) return false;
    const ZipModule* zip = Zip();
    if (!zip) return false;
    archive_ = zip->open(bytes.data(), bytes.size());
    return archive_ != nullptr;
}

std::optional<std::string> XlsxArchive::Part(const std::string& name) const
{
    if (!archive_) return std::nullopt;
    const ZipModule* zip = Zip();
    void* file = zip->openPart(archive_, name.c_str());
    if (!file) return std::nullopt;
    // The size the directory claims is not trusted: read in blocks up to the limit.
    std::string out;
    char block[65536];
    bool ok = true;
    for (;;) {
        const long long n = zip->read(file, block, sizeof block);
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        // Tested before appending: a part of exactly kMaxPartBytes passes, one byte more refuses
        // it all.
        if (out.size() + size_t(n) > kMaxPartBytes) { ok = false; break; }
        out.append(block, size_t(n));
    }
    zip->closePart(file);
    if (!ok) return std::nullopt;
    return out;
}

std::unique_ptr<XlsxArchive::PartStream> XlsxArchive::Stream(const std::string& name) const
{
    if (!archive_) return nullptr;
    const ZipModule* zip = Zip();
    void* file = zip->openPart(archive_, name.c_str());
    if (!file) return nullptr;
    return std::make_unique<PartStream>(file, zip->partSize(archive_, name.c_str()));
}

XlsxArchive::PartStream::PartStream(void* part, uint64_t declaredSize) : part_(part), declaredSize_(declaredSize)
{
    open(QIODevice::ReadOnly);
}

// The stream owns the part handle it was given and closes it here.
XlsxArchive::PartStream::~PartStream() { Zip()->closePart(part_); }

qint64 XlsxArchive::PartStream::readData(char* data, qint64 maxSize)
{
    if (failed_) return -1;
    const long long n = Zip()->read(part_, data, size_t(maxSize));
    // The block that would cross the limit is withheld, and failed_ makes each later read fail
    // too.
    if (n < 0 || delivered_ + uint64_t(n) > kMaxPartBytes) {
        failed_ = true;
        return -1;
    }
    delivered_ += uint64_t(n);
    return n;
}

} // namespace tabulon
