/*
 * Turns a delimited text file into a record file in two passes that each open their own
 * TTextLineReader. ScanTextFile measures the text and builds the layout; ImportTextFile reads the
 * same lines again and writes fixed-length records by that layout. The second pass trusts the row
 * count and lengths of the first, so it needs the same delimiter and the same first data line.
 * Records go through a work file, which is removed on failure or when the user stops, and is
 * otherwise renamed or handed to the caller.
 */
#include "core/database/text_import.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/chunked_file_writer.h"
#include "core/base/file_system.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/header_field_names.h"
#include "core/model/record_buffer.h"
#include "core/database/text_line_reader.h"
#include "core/base/user_messages.h"

namespace tabulon {

namespace {

// The counters rise only in GetField, so they cover the fields the import asked for. Text in
// columns beyond the layout, or in skipped lines, is not reported.
void ReportLosses(UserMessages& ui, const TTextLineReader& reader)
{
    if (reader.ReplacedCharacters() > 0) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1 characters could not be stored and were replaced by ?"),
                            {std::to_string(reader.ReplacedCharacters())}));
    }
    if (reader.LongFields() > 0) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1 fields longer than 255 characters were imported empty"),
                            {std::to_string(reader.LongFields())}));
    }
}

} // namespace

bool ScanTextFile(UserMessages& ui, const std::string& path, uint8_t delimiter, uint32_t skip,
                  TDbLayout& layout, FileSystem& files, WorkProgress* progress, bool header)
{
    layout = TDbLayout();
    TTextLineReader reader(ui, path, 0, delimiter, files);
    if (!reader.IsOpen()) return false;
    const int64_t size = int64_t(RegularFileSize(path).value_or(0));
    reader.SkipLines(skip);

    // One pass counts the rows, finds the widest line and measures the first 20 fields of
    // every line; a line without some of them leaves their lengths as they were.
    uint64_t rows = 0;
    size_t widest = 0;
    std::array<size_t, kMaxImportColumns> longest{};
    std::string text;
    std::vector<std::string> headerTexts;
    // ReadLine is also false for a header line cut at the length limit; AtEnd tells the two cases
    // apart, and the cut line's first part still supplies names.
    if (header && (reader.ReadLine() || !reader.AtEnd())) {
        for (size_t col = 0; col < std::min<size_t>(reader.FieldCount(), kMaxImportColumns); ++col) {
            reader.GetField(col + 1, text);
            headerTexts.push_back(text);
        }
        // The header counts towards the width: five names above rows of three fields give five
        // columns.
        widest = headerTexts.size();
    }
    for (;;) {
        // A line cut at the length limit still counts: its parts are rows of their own.
        if (!reader.ReadLine() && reader.AtEnd()) break;
        // The size was taken before reading, so the position is capped in case the file grows
        // meanwhile.
        if (progress && !progress->Advance(std::min<int64_t>(int64_t(reader.BytesRead()), size), size)) {
            return false;
        }
        ++rows;
        widest = std::max(widest, reader.FieldCount());
        const size_t fields = std::min<size_t>(reader.FieldCount(), kMaxImportColumns);
        for (size_t col = 0; col < fields; ++col) {
            // A field over 255 characters comes back empty, so it does not widen its column, and
            // no length measured here exceeds 255.
            reader.GetField(col + 1, text);
            longest[col] = std::max(longest[col], text.size());
        }
    }
    const int columns = static_cast<int>(std::min<size_t>(widest, kMaxImportColumns));
    // A file with nothing after its header line has columns but no rows, and ends here too.
    if (rows == 0 || columns == 0) return false;

    uint32_t recordLength = kRecordNumberSize;
    const std::vector<std::string> names = header ? HeaderFieldNames(headerTexts, size_t(columns)) : std::vector<std::string>{};
    for (int col = 0; col < columns; ++col) {
        TDbFieldDef& f = layout.Fields[col];
        if (header) f.SetName(names[size_t(col)]);
        // The extra byte leaves room for a zero after the longest text: 12 characters give Length
        // 13, and a column without text gets 1. At most 20 columns of 256 bytes add up to 5120, so
        // the record length fits its 16-bit field.
        f.Length = static_cast<uint16_t>(longest[col] + 1);
        f.CellType = 4;
        f.Format = 4;
        recordLength += f.Length;
    }
    // Keeps the file size within the signed 32-bit FileBytes: records of 100 bytes allow 21474836
    // rows. The test must precede the casts below, which would cut larger values.
    const uint64_t maxRows = uint64_t(std::numeric_limits<int32_t>::max()) / recordLength;
    if (rows > maxRows) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1: %2 rows do not fit one database (at most %3 of %4 bytes)"),
                            {path, std::to_string(rows), std::to_string(maxRows), std::to_string(recordLength)}));
        layout = TDbLayout();
        return false;
    }
    layout.RecordLength = static_cast<uint16_t>(recordLength);
    layout.FieldCount = columns;
    layout.RecordCount = static_cast<int32_t>(rows);
    layout.FileBytes = static_cast<int32_t>(rows * recordLength);
    return true;
}

// This pass is not told about a header, so skip must include the header line: two skipped lines
// and a header make 3. Otherwise the names would become record 0 and the last row would be left
// out.
bool ImportTextFile(UserMessages& ui, FileSystem& files, const std::string& path,
                    const std::string& recordName, const TDbLayout& layout, uint8_t delimiter,
                    uint32_t skip, std::string* writeError, WorkProgress* progress,
                    std::string* recordsWork)
{
    const int columns = std::clamp(layout.FieldCount, 0, kMaxImportColumns);
    std::string work;
    errno = 0;
    auto out = files.CreateBeside(recordName, work);
    if (!out) {
        // A disk that takes no file is no fault of the data file's.
        if (writeError) *writeError = SystemReason(errno);
        return false;
    }

    bool ok = true;
    TTextLineReader reader(ui, path, 0, delimiter, files);
    // An unopened reader is at its end, so SkipLines does nothing, the loop does not run, and the
    // common failure path below removes the work file.
    if (!reader.IsOpen()) ok = false;
    reader.SkipLines(skip);
    ChunkedFileWriter records(*out);
    std::string text;
    bool stopped = false;
    for (int32_t row = 0; ok && row < layout.RecordCount; ++row) {
        if (progress && !progress->Advance(row, layout.RecordCount)) {
            stopped = true;
            break;
        }
        uint8_t number[kRecordNumberSize];
        PokeU32(number, static_cast<uint32_t>(row));
        ok = records.Write(number, sizeof number);
        // The result can be ignored. A line cut at the limit still serves its first part, and past
        // the end of the file GetField returns empty texts, which become zero bytes.
        reader.ReadLine();
        for (int col = 0; ok && col < columns; ++col) {
            reader.GetField(col + 1, text);
            const size_t length = layout.Fields[col].Length;
            // Every field fills exactly its Length, which keeps the record length constant: 12
            // bytes in a field of 20 are followed by 8 zeros, and a longer text is cut at 20.
            const size_t kept = std::min(text.size(), length);
            ok = records.Write(reinterpret_cast<const uint8_t*>(text.data()), kept) &&
                 records.Zeros(length - kept);
        }
    }
    ok = records.Close() && ok;
    if (!ok && writeError) *writeError = out->ErrorText();
    errno = 0;
    // The order matters: Replace is reached only when all records were written, the user did not
    // stop, and the caller did not ask for the work file itself.
    if (!ok || stopped || (!recordsWork && !files.Replace(work, recordName))) {
        if (ok && !stopped && writeError) *writeError = SystemReason(errno);
        files.Remove(work);
        return false;
    }
    // From here on the caller owns the work file and has to rename or remove it.
    if (recordsWork) *recordsWork = work;
    ReportLosses(ui, reader);
    return true;
}

} // namespace tabulon
