/*
 * Creates, reads, overwrites and extends a file of fixed-length records, finding each by
 * multiplying its index by the record length. A single read borrows the reader that also serves
 * long runs; it remembers where its last read ended, so neighbouring records need no seek. Both
 * writing functions flush before judging success, undo a failed write, and touch FileBytes and
 * RecordCount only once the data is out, so the layout never counts a record whose write was
 * reported as failed.
 */
#include "core/database/record_file.h"

#include <algorithm>

#include "core/base/byte_reader.h"

namespace tabulon {

bool CreateEmptyRecordFile(const std::string& recordName, FileSystem& files)
{
    auto writer = files.Create(recordName);
    return writer && writer->Close();
}

TRecordFileReader::~TRecordFileReader() = default;

bool TRecordFileReader::Open(const std::string& recordName, FileSystem& files)
{
    file_ = files.OpenForReading(recordName);
    position_ = -1;
    return file_ != nullptr;
}

void TRecordFileReader::Read(TRecordBuffer& buffer, const TDbLayout& layout, int32_t& index,
                             int step, bool filterOn, const RecordFilter& matches)
{
    const int64_t length = layout.RecordLength;
    // A record longer than the buffer is read only as far as the buffer reaches.
    const size_t readLength = std::min<size_t>(layout.RecordLength, buffer.size());
    const bool filtering = filterOn && matches;
    int64_t pos = int64_t(index) * length;
    for (;;) {
        // Cleared on every turn, so a record passed by leaves nothing behind when the search runs
        // off the file or a read falls short.
        buffer.fill(0);
        // Without a record length every index lies at 0; stepping would never end.
        if (!file_ || length == 0 || index < 0 || pos >= layout.FileBytes) return;
        // With 100-byte records, reading record 3 leaves position_ at 400, so record 4 is read
        // without a seek; stepping backwards seeks each time.
        if (pos != position_ && !file_->Seek(uint64_t(pos))) {
            position_ = -1;
            return;
        }
        const size_t got = file_->Read(buffer.data(), readLength);
        position_ = got == readLength ? pos + int64_t(readLength) : -1;
        if (!filtering || matches(layout, buffer)) return;
        if (step == 0) return;
        index += step;
        pos += step * length;
    }
}

bool ReadRecord(TRecordBuffer& buffer, const std::string& recordName, const TDbLayout& layout,
                int32_t& index, int step, bool filterOn, const RecordFilter& matches,
                FileSystem& files)
{
    TRecordFileReader reader;
    if (!reader.Open(recordName, files)) return false;
    reader.Read(buffer, layout, index, step, filterOn, matches);
    return true;
}

bool UpdateRecord(const TRecordBuffer& buffer, const std::string& recordName, TDbLayout& layout,
                  int32_t index, FileSystem& files)
{
    // The write below takes RecordLength bytes from the buffer, so the buffer must hold that many.
    if (index < 0 || layout.RecordLength > buffer.size()) return false;
    auto f = files.OpenForUpdate(recordName);
    if (!f) return false;
    const uint64_t sizeBefore = f->Size().value_or(0);
    const int64_t pos = int64_t(index) * layout.RecordLength;
    if (sizeBefore == 0 || pos > layout.FileBytes) return true;

    // The record as it is, to put back should the write stop part way through it.
    std::vector<uint8_t> old(layout.RecordLength);
    // Stays 0 when the record lies at the end of the file, where there is nothing to put back.
    size_t oldBytes = 0;
    if (f->Seek(uint64_t(pos))) oldBytes = f->Read(old.data(), old.size());

    bool ok = f->Seek(uint64_t(pos));
    ok = ok && f->Write(buffer.data(), layout.RecordLength);
    // Flush stands first so that it runs even after a failed write.
    ok = f->Flush() && ok;
    if (!ok) {
        // A write past the old end (the record at FileBytes) is cut off again.
        if (f->Size().value_or(0) > sizeBefore) f->Truncate(sizeBefore);
        if (oldBytes > 0 && f->Seek(uint64_t(pos))) {
            f->Write(old.data(), oldBytes);
            f->Flush();
        }
        return false;
    }
    const uint64_t sizeAfter = f->Size().value_or(0);
    // Only growth changes the layout: with 100-byte records and FileBytes 300, writing index 3
    // gives size 400 and one more record, while writing index 1 leaves both values alone.
    if (sizeAfter > uint64_t(std::max<int32_t>(layout.FileBytes, 0))) {
        layout.FileBytes = static_cast<int32_t>(sizeAfter);
        layout.RecordCount += 1;
    }
    return true;
}

bool AppendRecord(TRecordBuffer& buffer, const std::string& recordName, TDbLayout& layout,
                  FileSystem& files)
{
    if (layout.RecordLength == 0 || layout.RecordLength > buffer.size()) return false;
    auto f = files.OpenForUpdate(recordName);
    if (!f) return false;
    const uint64_t size = f->Size().value_or(0);
    if (layout.FileBytes < 0 || uint64_t(layout.FileBytes) < size) return false;
    // The number goes into the caller's own buffer and stays there even if the write then fails.
    PokeU32(buffer.data(), static_cast<uint32_t>(layout.RecordCount + 1));
    bool ok = f->SeekToEnd();
    ok = ok && f->Write(buffer.data(), layout.RecordLength);
    ok = f->Flush() && ok;
    if (!ok) {
        f->Truncate(size);
        return false;
    }
    layout.FileBytes += layout.RecordLength;
    layout.RecordCount += 1;
    return true;
}

} // namespace tabulon
