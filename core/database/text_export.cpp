/*
 * Copies a database's records into Tab-separated text through a work file that takes the export's
 * name as the last step. Records come from the reader one at a time into a buffer, each field's
 * text passes through ExportFieldText, and the joined line goes to a chunked writer. The same-file
 * check comes first, because the final replace would otherwise overwrite the records being read.
 * Every exit after the work file exists either renames or removes it.
 */
#include "core/database/text_export.h"

#include <algorithm>
#include <cerrno>

#include "core/base/chunked_file_writer.h"
#include "core/base/file_system.h"
#include "core/base/same_file.h"
#include "core/base/system_reason.h"
#include "core/database/atomic_file.h"
#include "core/database/field_access.h"
#include "core/database/record_file.h"

namespace tabulon {

std::string ExportFieldText(const std::string& text)
{
    if (text.find_first_of("\t\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // Doubling the inner quotes lets a reader tell them from the closing one: a"b goes out as
    // "a""b".
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

TextExportResult ExportToText(FileSystem& files, const std::string& recordName,
                              const std::string& exportName, const TDbLayout& layout,
                              WorkProgress* progress, std::string* writeError)
{
    if (IsSameFile(exportName, recordName)) return TextExportResult::WouldReplaceRecords;

    TRecordFileReader reader;
    const bool recordsOpen = reader.Open(recordName, files);
    const uint64_t fileBytes = RegularFileSize(recordName).value_or(0);
    // Only the records the file holds: a count that is behind the file must not add lines.
    TDbLayout inFile = layout;
    int64_t records = 0;
    if (layout.RecordLength > 0) {
        // Only whole records count: RecordCount 10 and RecordLength 100 with 450 bytes in the file
        // give 4. A negative count gives 0.
        records = std::min<int64_t>(std::max(layout.RecordCount, 0), fileBytes / layout.RecordLength);
    }
    inFile.FileBytes = static_cast<int32_t>(records * layout.RecordLength);

    std::string work;
    errno = 0;
    auto out = files.CreateBeside(exportName, work);
    if (!out) {
        if (writeError) *writeError = SystemReason(errno);
        return TextExportResult::CannotWrite;
    }
    if (!recordsOpen) {
        out->Close();
        files.Remove(work);
        return TextExportResult::CannotReadRecords;
    }

    const int fields = std::clamp(layout.FieldCount, 0, TDbLayout::kMaxFields);
    ChunkedFileWriter text(*out);
    TRecordBuffer buffer{};
    bool ok = true;
    std::string line;
    for (int32_t i = 0; ok && i < records; ++i) {
        if (progress && !progress->Advance(i, records)) {
            out->Close();
            files.Remove(work);
            return TextExportResult::Stopped;
        }
        int32_t index = i;
        reader.Read(buffer, inFile, index, 0, false, {});
        line.clear();
        for (int j = 0; j < fields; ++j) {
            if (j > 0) line += '\t';
            line += ExportFieldText(GetFieldText(buffer, j, inFile));
        }
        line += "\r\n";
        ok = text.Write(line);
    }
    // Close stands on the left of && so that it also runs after a failed write.
    ok = text.Close() && ok;
    if (!ok && writeError) *writeError = out->ErrorText();
    // Cleared so that a reason left by an earlier call is not reported as the cause of a failed
    // replace.
    errno = 0;
    if (!ok || !files.Replace(work, exportName)) {
        if (ok && writeError) *writeError = SystemReason(errno);
        files.Remove(work);
        return TextExportResult::CannotWrite;
    }
    return TextExportResult::Written;
}

} // namespace tabulon
