/*
 * Deletes a record by copying the others into a work file, which then replaces the record file.
 * The layout's counts and the caller's index change only after the replacement succeeds.
 */
#include "core/database/record_delete.h"

#include "core/base/byte_reader.h"
#include "core/base/chunked_file_writer.h"
#include "core/database/atomic_file.h"
#include "core/model/record_buffer.h"

namespace tabulon {

namespace {

// Copies every record but the one at skip, renumbered; the count copied, or -1 on an error.
int64_t CopyAllBut(OpenFile& in, ChunkedFileWriter& out, size_t length, int32_t skip)
{
    TRecordBuffer record{};
    int64_t kept = 0;
    for (int64_t i = 0;; ++i) {
        // Cleared each time, so a short last record is not filled up with bytes of the one before.
        record.fill(0);
        const size_t got = in.Read(record.data(), length);
        if (got == 0) break;
        if (i != skip) {
            // The number follows the new position: with record 1 deleted, the former record 2
            // becomes 1.
            PokeU32(record.data(), static_cast<uint32_t>(kept));
            // A short last record is kept, filled up with zeros to the full length.
            if (!out.Write(record.data(), length)) return -1;
            ++kept;
        }
        if (got < length) break;
    }
    return in.ReadFailed() ? -1 : kept;
}

} // namespace

bool DeleteRecord(const std::string& recordName, TDbLayout& layout, int32_t& index, FileSystem& files)
{
    const size_t length = layout.RecordLength;
    if (length == 0 || length > kRecordBufferSize) return false;

    const auto in = files.OpenForReading(recordName);
    if (!in) return false;
    std::string work;
    auto writer = files.CreateBeside(recordName, work);
    if (!writer) return false;
    ChunkedFileWriter out(*writer);
    const int64_t kept = CopyAllBut(*in, out, length, index);
    // Closed before the outcome is judged, so a failure on closing also discards the work file.
    const bool written = out.Close();
    if (kept < 0 || !written || kept * int64_t(length) > INT32_MAX) {
        files.Remove(work);
        return false;
    }
    if (!ReplaceFileWith(work, recordName, files)) return false;

    layout.FileBytes = static_cast<int32_t>(kept * int64_t(length));
    layout.RecordCount = static_cast<int32_t>(kept);
    // Deleting the last of five moves the index from 4 to 3; deleting the only record leaves -1.
    if (index >= kept) index = static_cast<int32_t>(kept - 1);
    return true;
}

} // namespace tabulon
