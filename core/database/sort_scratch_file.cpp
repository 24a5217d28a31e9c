/*
 * Supplies the scratch file as a temporary stream from the C library, which is removed when the
 * owning object closes it. Reads and writes seek to their offset first and return the bytes moved,
 * so a failed seek shows up as 0.
 */
#include "core/database/sort_scratch_file.h"

#include <climits>
#include <cstdio>

namespace tabulon {

namespace {

class TTempScratchFile : public TSortScratchFile {
public:
    explicit TTempScratchFile(std::FILE* file) : file_(file) {}
    ~TTempScratchFile() override { std::fclose(file_); }

    size_t WriteAt(uint64_t offset, const uint8_t* data, size_t size) override
    {
        if (!Seek(offset)) return 0;
        return std::fwrite(data, 1, size, file_);
    }

    size_t ReadAt(uint64_t offset, uint8_t* data, size_t size) override
    {
        if (!Seek(offset)) return 0;
        return std::fread(data, 1, size, file_);
    }

private:
    // A seek is also what lets a read follow a write on the same stream.
    bool Seek(uint64_t offset)
    {
        // fseek takes a long, so where that has 32 bits, offsets above 2147483647 are refused
        // rather than cut short.
        if (offset > static_cast<uint64_t>(LONG_MAX)) return false;
        return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
    }

    std::FILE* file_;
};

} // namespace

std::unique_ptr<TSortScratchFile> TTempScratchSpace::Create()
{
    std::FILE* file = std::tmpfile();
    if (!file) return nullptr;
    return std::make_unique<TTempScratchFile>(file);
}

} // namespace tabulon
