#pragma once
// Where the external sort keeps the pages that do not fit its memory: a scratch file that
// lives for one sort. The engine asks a TSortScratchSpace for one when memory is full; tests
// supply their own space to watch the engine or to make its file fail.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tabulon {

class TSortScratchFile {
public:
    virtual ~TSortScratchFile() = default;  // closes and erases the file

    // The bytes written or read at offset; fewer than asked is a failed transfer.
    virtual size_t WriteAt(uint64_t offset, const uint8_t* data, size_t size) = 0;
    virtual size_t ReadAt(uint64_t offset, uint8_t* data, size_t size) = 0;
};

class TSortScratchSpace {
public:
    virtual ~TSortScratchSpace() = default;
    // A new empty file, or nullptr when none can be created.
    virtual std::unique_ptr<TSortScratchFile> Create() = 0;
};

// Private temporary files of the system: each has no name another sort could reach, and
// the system erases it when it is closed, even when the program stops half-way.
class TTempScratchSpace : public TSortScratchSpace {
public:
    std::unique_ptr<TSortScratchFile> Create() override;
};

} // namespace tabulon
