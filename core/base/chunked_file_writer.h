#pragma once
// Collects many small writes (records, text lines) and hands them to a FileWriter in large
// pieces: the disk's writer is unbuffered so that a full disk shows at once, and one call per
// record would cost a system call each.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/file_system.h"

namespace tabulon {

class ChunkedFileWriter {
public:
    explicit ChunkedFileWriter(FileWriter& out, size_t chunkSize = 65536)
        : out_(out), chunkSize_(chunkSize)
    {
        chunk_.reserve(chunkSize);
    }

    // Once a piece did not reach the file, every later call is refused.
    bool Write(const uint8_t* data, size_t n)
    {
        if (!ok_) return false;
        chunk_.insert(chunk_.end(), data, data + n);
        if (chunk_.size() >= chunkSize_) Flush();
        return ok_;
    }
    bool Write(std::string_view text)
    {
        return Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    bool Zeros(size_t n)
    {
        if (!ok_) return false;
        chunk_.insert(chunk_.end(), n, 0);
        if (chunk_.size() >= chunkSize_) Flush();
        return ok_;
    }

    // Writes what is left and closes the file; false when anything did not reach it.
    bool Close()
    {
        Flush();
        const bool closed = out_.Close();
        return ok_ && closed;
    }

private:
    void Flush()
    {
        if (ok_ && !chunk_.empty()) ok_ = out_.Write(chunk_.data(), chunk_.size());
        chunk_.clear();
    }

    FileWriter& out_;
    size_t chunkSize_;
    std::vector<uint8_t> chunk_;
    bool ok_ = true;
};

} // namespace tabulon
