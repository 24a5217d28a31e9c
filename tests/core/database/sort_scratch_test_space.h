#pragma once
// A scratch space for the sort engine's tests: files in memory that count what the engine
// does with them and fail on request.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "core/database/sort_scratch_file.h"

namespace tabulon {

class TMemoryScratchSpace : public TSortScratchSpace {
public:
    bool failCreate = false;
    // The transfer that fails (1 = the first), 0 = none; failing transfers move this many
    // bytes, 0 for "nothing written/read" and more for a short transfer.
    int failWriteAt = 0;
    int failReadAt = 0;
    size_t failedTransferBytes = 0;
    // The errno a failing create or transfer leaves, as the disk's would; 0 leaves it alone.
    int failureError = 0;

    int creates = 0;
    int live = 0;
    int writes = 0;
    int reads = 0;
    std::vector<uint64_t> writeOffsets;
    std::vector<size_t> writeSizes;

    std::unique_ptr<TSortScratchFile> Create() override
    {
        ++creates;
        if (failCreate) {
            if (failureError) errno = failureError;
            return nullptr;
        }
        return std::make_unique<File>(*this);
    }

private:
    class File : public TSortScratchFile {
    public:
        explicit File(TMemoryScratchSpace& space) : space_(space) { ++space_.live; }
        ~File() override { --space_.live; }

        size_t WriteAt(uint64_t offset, const uint8_t* data, size_t size) override
        {
            ++space_.writes;
            space_.writeOffsets.push_back(offset);
            space_.writeSizes.push_back(size);
            if (space_.writes == space_.failWriteAt) {
                size = std::min(size, space_.failedTransferBytes);
                if (space_.failureError) errno = space_.failureError;
            }
            if (bytes_.size() < offset + size) bytes_.resize(offset + size);
            if (size) std::memcpy(bytes_.data() + offset, data, size);
            return size;
        }

        size_t ReadAt(uint64_t offset, uint8_t* data, size_t size) override
        {
            ++space_.reads;
            if (space_.reads == space_.failReadAt) size = std::min(size, space_.failedTransferBytes);
            if (offset >= bytes_.size()) return 0;
            size = std::min<size_t>(size, bytes_.size() - offset);
            std::memcpy(data, bytes_.data() + offset, size);
            return size;
        }

    private:
        TMemoryScratchSpace& space_;
        std::vector<uint8_t> bytes_;
    };
};

} // namespace tabulon
