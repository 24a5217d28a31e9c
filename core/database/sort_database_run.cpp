/*
 * Sorts a record file by feeding it block by block to the external sort engine and writing what
 * comes back to a work file beside it. The input and output lambdas run inside RunExternalSort and
 * share local flags with the code after it, because the engine knows only of its own errors. Once
 * the sort has returned, the work file is closed, at most one sort or file error is reported, and
 * the work file either replaces the record file or is removed.
 */
#include "core/database/sort_database_run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/chunked_file_writer.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/field_access.h"
#include "core/base/user_messages.h"
#include "core/model/record_buffer.h"

namespace tabulon {

namespace {


constexpr size_t kReadBlockBytes = size_t{1} << 16;

// A key's place in a whole stored record, record number included, so the comparison can use it
// without the layout.
struct TKeySpan {
    size_t Offset = 0;  // from the start of the record
    size_t Length = 0;
};

// The spans of the chosen keys inside a record of itemLength bytes.
std::vector<TKeySpan> KeySpans(const TDbLayout& layout, const TSortKeys& keys, size_t itemLength)
{
    // The order of the keys is kept, since the first span that differs decides the comparison.
    // Unset keys, empty fields and fields starting at or past the end of the record give no span.
    std::vector<TKeySpan> spans;
    for (const int32_t field : keys.Fields) {
        if (field < 1) continue;
        const TFieldSpan span = FieldSpan(layout, field - 1);
        // The field's span is counted from behind the record number, which every record starts
        // with.
        const size_t offset = kRecordNumberSize + span.Offset;
        if (span.Length == 0 || offset >= itemLength) continue;
        // Cuts a field that runs over the end of the record: offset 96 and length 10 in a record
        // of 100 bytes compare only 4 bytes.
        spans.push_back({offset, std::min<size_t>(span.Length, itemLength - offset)});
    }
    return spans;
}

SortLess RecordLess(std::vector<TKeySpan> spans, bool ascending)
{
    // Descending order reverses the answer only where bytes differ. Records equal in all spans
    // give false in both directions, as a strict order must, and with no spans at all every record
    // counts as equal.
    return [spans = std::move(spans), ascending](const uint8_t* a, const uint8_t* b) {
        for (const TKeySpan& s : spans) {
            // memcmp compares as unsigned bytes; the first differing byte decides.
            const int c = std::memcmp(a + s.Offset, b + s.Offset, s.Length);
            if (c != 0) return ascending ? c < 0 : c > 0;
        }
        return false;
    };
}

} // namespace

TSortOptions DatabaseSortOptions()
{
    TSortOptions options;
    options.MemoryBudget = kDatabaseSortMemoryBudget;
    return options;
}

// RunDatabaseSort also takes these texts for its own read, create and write failures, so the
// wording has to fit the record file and work file as well as the scratch file.
std::string SortResultText(SortResult result)
{
    switch (result) {
    case SortResult::Sorted: return {};
    case SortResult::NoMemory: return Tr("Messages", "Error:  not enough memory to sort");
    case SortResult::IllegalItemLength: return Tr("Messages", "Error:  illegal item length.");
    case SortResult::TooManyItems: return Fill(Tr("Messages", "Error:  can only sort %1 records."), {std::to_string(32767)});
    case SortResult::WriteError: return Tr("Messages", "Error:  disk full or disk write error.");
    case SortResult::ReadError: return Tr("Messages", "Error:  disk error during read.");
    case SortResult::CreateError: return Tr("Messages", "Error:  directory full or invalid path name");
    }
    return {};
}

TDatabaseSortOutcome RunDatabaseSort(UserMessages& ui, const std::string& recordName,
                                     const TDbLayout& layout, const TSortKeys& keys,
                                     const TSortOptions& options, FileSystem& files)
{
    TDatabaseSortOutcome outcome;
    std::string work;
    const auto in = files.OpenForReading(recordName);
    if (!in) return outcome;
    // The system's words for what failed, added to the line that reports it.
    std::string reason;
    // The options come in as const, so a copy carries the pointer through which the engine fills
    // in reason.
    TSortOptions sortOptions = options;
    sortOptions.ScratchError = &reason;

    const size_t length = layout.RecordLength;
    bool readFailed = false;
    bool createFailed = false;
    bool writeFailed = false;
    // The chunked writer is built on *writer, so it is declared after it and destroyed before it.
    std::unique_ptr<FileWriter> writer;
    std::optional<ChunkedFileWriter> out;

    const auto input = [&](TSortEngine& engine) {
        // The division is sound because RunExternalSort refuses lengths of 1 or less before it
        // calls this. Length 100 gives 655 records, a block of 65500 bytes; a record longer than
        // 64 KiB gets a block of its own.
        const size_t perBlock = std::max<size_t>(1, kReadBlockBytes / length);
        std::vector<uint8_t> block(perBlock * length);
        for (;;) {
            const size_t got = in->Read(block.data(), block.size());
            const size_t whole = got / length;
            for (size_t i = 0; i < whole; ++i) engine.SortRelease(block.data() + i * length);
            // Only a full block with no engine error leads to another read. Anything less is taken
            // as the end of the file, a read failure or a sort that has already failed.
            if (got == block.size() && engine.Result() == SortResult::Sorted) continue;
            if (in->ReadFailed()) {
                readFailed = true;
                return;
            }
            // A short last record is kept, filled up with zeros to the full length.
            if (const size_t rest = got % length) {
                std::fill(block.begin() + static_cast<std::ptrdiff_t>(whole * length + rest),
                          block.begin() + static_cast<std::ptrdiff_t>((whole + 1) * length),
                          uint8_t{0});
                engine.SortRelease(block.data() + whole * length);
            }
            return;
        }
    };

    const auto output = [&](TSortEngine& engine) {
        // A failed read does not show in the engine's result, so the output routine is still
        // called. Returning before the work file is made keeps a partly read sort from replacing
        // the record file.
        if (readFailed) return;
        errno = 0;
        writer = files.CreateBeside(recordName, work);
        if (!writer) {
            createFailed = true;
            reason = SystemReason(errno);
            return;
        }
        out.emplace(*writer);
        // Room for the number even in a record shorter than it.
        std::vector<uint8_t> record(std::max(length, kRecordNumberSize));
        uint32_t number = 0;
        while (!engine.SortEOS()) {
            engine.SortReturn(record.data());
            if (engine.Result() != SortResult::Sorted) return;
            // The mark has to be tested before the new number overwrites it. A dropped record uses
            // up no number, so the ones kept are numbered without gaps.
            if (PeekI32(record.data()) == kDeletedRecordNumber) continue;
            PokeU32(record.data(), ++number);
            if (!out->Write(record.data(), length)) {
                writeFailed = true;
                reason = writer->ErrorText();
                return;
            }
        }
    };

    outcome.Result = RunExternalSort(length, input, RecordLess(KeySpans(layout, keys, length),
                                                               keys.Ascending),
                                     output, sortOptions);
    const bool workMade = writer != nullptr;
    // Close comes before the writeFailed test so that it runs even after a failed write, whose
    // reason is then kept. A failure on closing counts as a write error, since the work file may
    // then be incomplete.
    if (workMade && !out->Close() && !writeFailed) {
        writeFailed = true;
        reason = writer->ErrorText();
    }

    if (outcome.Result != SortResult::Sorted) {
        ui.ConsoleLine(WithReason(SortResultText(outcome.Result), reason));
    } else if (readFailed) {
        ui.ConsoleLine(SortResultText(SortResult::ReadError));
    } else if (createFailed) {
        ui.ConsoleLine(WithReason(SortResultText(SortResult::CreateError), reason));
    } else if (writeFailed) {
        ui.ConsoleLine(WithReason(SortResultText(SortResult::WriteError), reason));
    }

    if (workMade) {
        // An engine error during output, such as a failed scratch read, leaves a work file with
        // only part of the records; it must be removed, not renamed.
        if (outcome.Result == SortResult::Sorted && !writeFailed) {
            errno = 0;
            outcome.Replaced = ReplaceFileWith(work, recordName, files);
            if (!outcome.Replaced) {
                ui.ConsoleLine(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {recordName}), SystemReason(errno)));
            }
        } else {
            files.Remove(work);
        }
    }
    return outcome;
}

} // namespace tabulon
