#include "core/database/record_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/byte_reader.h"
#include "core/database/atomic_file.h"

namespace tabulon {

namespace {

// Positions stay below FileBytes, a 32-bit number, so they fit a long everywhere.
bool Seek(std::FILE* f, int64_t pos)
{
    return std::fseek(f, static_cast<long>(pos), SEEK_SET) == 0;
}

// Cuts the file back to its size before a failed write, so the write leaves no trace.
void RestoreSize(const std::string& recordName, uint64_t size)
{
    std::error_code ec;
    std::filesystem::resize_file(recordName, size, ec);
}

} // namespace

bool CreateEmptyRecordFile(const std::string& recordName)
{
    std::FILE* f = std::fopen(recordName.c_str(), "wb");
    if (!f) return false;
    return std::fclose(f) == 0;
}

TRecordFileReader::~TRecordFileReader()
{
    if (file_) std::fclose(file_);
}

bool TRecordFileReader::Open(const std::string& recordName)
{
    if (file_) std::fclose(file_);
    file_ = std::fopen(recordName.c_str(), "rb");
    position_ = -1;
    return file_ != nullptr;
}

void TRecordFileReader::Read(TRecordBuffer& buffer, const TDbLayout& layout, int32_t& index,
                             int step, bool filterOn, const RecordFilter& matches)
{
    const int64_t length = layout.RecordLength;
    const size_t readLength = std::min<size_t>(layout.RecordLength, buffer.size());
    const bool filtering = filterOn && matches;
    int64_t pos = int64_t(index) * length;
    for (;;) {
        buffer.fill(0);
        // Without a record length every index lies at 0; stepping would never end.
        if (!file_ || length == 0 || index < 0 || pos >= layout.FileBytes) return;
        if (pos != position_ && !Seek(file_, pos)) {
            position_ = -1;
            return;
        }
        const size_t got = std::fread(buffer.data(), 1, readLength, file_);
        position_ = got == readLength ? pos + int64_t(readLength) : -1;
        if (got < readLength) std::clearerr(file_);
        if (!filtering || matches(layout, buffer)) return;
        if (step == 0) return;
        index += step;
        pos += step * length;
    }
}

bool ReadRecord(TRecordBuffer& buffer, const std::string& recordName, const TDbLayout& layout,
                int32_t& index, int step, bool filterOn, const RecordFilter& matches)
{
    TRecordFileReader reader;
    if (!reader.Open(recordName)) return false;
    reader.Read(buffer, layout, index, step, filterOn, matches);
    return true;
}

bool UpdateRecord(const TRecordBuffer& buffer, const std::string& recordName, TDbLayout& layout,
                  int32_t index)
{
    if (index < 0 || layout.RecordLength > buffer.size()) return false;
    std::FILE* f = std::fopen(recordName.c_str(), "r+b");
    if (!f) return false;
    const uint64_t sizeBefore = RegularFileSize(recordName).value_or(0);
    const int64_t pos = int64_t(index) * layout.RecordLength;
    if (sizeBefore > 0 && pos <= layout.FileBytes) {
        bool ok = Seek(f, pos);
        ok = ok && std::fwrite(buffer.data(), 1, layout.RecordLength, f) == layout.RecordLength;
        ok = std::fflush(f) == 0 && ok;
        std::fclose(f);
        if (!ok) {
            if (RegularFileSize(recordName).value_or(0) > sizeBefore) {
                RestoreSize(recordName, sizeBefore);
            }
            return false;
        }
        const uint64_t sizeAfter = RegularFileSize(recordName).value_or(0);
        if (sizeAfter > uint64_t(std::max<int32_t>(layout.FileBytes, 0))) {
            layout.FileBytes = static_cast<int32_t>(sizeAfter);
            layout.RecordCount += 1;
        }
        return true;
    }
    std::fclose(f);
    return true;
}

bool AppendRecord(TRecordBuffer& buffer, const std::string& recordName, TDbLayout& layout)
{
    if (layout.RecordLength == 0 || layout.RecordLength > buffer.size()) return false;
    std::FILE* f = std::fopen(recordName.c_str(), "r+b");
    if (!f) return false;
    const uint64_t size = RegularFileSize(recordName).value_or(0);
    if (layout.FileBytes < 0 || uint64_t(layout.FileBytes) < size) {
        std::fclose(f);
        return false;
    }
    PokeU32(buffer.data(), static_cast<uint32_t>(layout.RecordCount + 1));
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    ok = ok && std::fwrite(buffer.data(), 1, layout.RecordLength, f) == layout.RecordLength;
    ok = std::fflush(f) == 0 && ok;
    std::fclose(f);
    if (!ok) {
        RestoreSize(recordName, size);
        return false;
    }
    layout.FileBytes += layout.RecordLength;
    layout.RecordCount += 1;
    return true;
}

} // namespace tabulon
