// A merge's data file read record by record over arbitrary bytes (the first byte is the
// delimiter): every record is valid UTF-8 within the field limit, each Next takes at least one
// byte, and going back to a record's start reads it again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/base/cp1252.h"
#include "core/database/delimited_records.h"

namespace {

using namespace tabulon;

// The bytes as an open file.
class MemoryFile : public OpenFile {
public:
    MemoryFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t Read(uint8_t* out, size_t n) override
    {
        const size_t got = std::min(n, size_ - std::min(pos_, size_));
        if (got > 0) std::memcpy(out, data_ + pos_, got);
        pos_ += got;
        return got;
    }
    bool ReadFailed() const override { return false; }
    bool Write(const uint8_t*, size_t) override { return false; }
    bool Seek(uint64_t pos) override
    {
        pos_ = size_t(pos);
        return true;
    }
    bool SeekToEnd() override
    {
        pos_ = size_;
        return true;
    }
    bool Flush() override { return true; }
    std::optional<uint64_t> Size() override { return size_; }
    bool Truncate(uint64_t) override { return false; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    TDelimitedRecords records;
    if (!records.Open(std::make_unique<MemoryFile>(data + 1, size - 1))) std::abort();
    records.SetDelimiter(data[0]);
    std::vector<uint64_t> starts;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> fields;
    for (;;) {
        const uint64_t at = records.Position();
        if (!records.Next(fields)) break;
        if (records.Position() <= at || rows.size() > size) std::abort();
        for (const std::string& f : fields) {
            if (f.size() > TDelimitedRecords::kMaxFieldBytes + 3 || !IsValidUtf8(f) || f.find('\0') != std::string::npos) {
                std::abort();
            }
        }
        starts.push_back(at);
        rows.push_back(fields);
    }
    for (size_t i = starts.size(); i-- > 0;) {
        if (!records.SeekTo(starts[i]) || !records.Next(fields) || fields != rows[i]) std::abort();
    }
    return 0;
}
