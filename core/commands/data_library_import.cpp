#include "core/commands/data_library_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <limits>
#include <string_view>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/chunked_file_writer.h"
#include "core/base/file_system.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/datafile/cell_to_text.h"
#include "core/database/datafile/data_file_formats.h"
#include "core/database/header_field_names.h"
#include "core/model/record_buffer.h"
#include "core/database/text_import.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

// A width past what a record can hold makes the record too long either way; capping it
// keeps the sum of twenty of them a 16-bit number.
constexpr uint32_t kMaxMeasuredLength = kRecordDataSize;

std::string UpperExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

// The passes of the scan (open, measure) and of the import (open, measure, write), each this
// many steps of the one progress the user sees.
constexpr int64_t kPassSteps = kDataFilePassSteps;

// One use of the readers' protocol: the reader made, initialised, the file opened and its
// used size read; DSysExit when it ends, whatever happened. Opening reads and parses the
// whole file, which tells progress as a pass of its own.
class DataFileSession {
public:
    DataFileSession(const std::vector<DataFileFormat>& formats, const std::string& path,
                    FileSystem& files, WorkProgress* opening)
        : reader_(MakeDataFileReader(path, formats))
    {
        if (!reader_ || !reader_->DsysInit()) return;
        reader_->SetOpenProgress(opening);
        reader_->SetColumnLimit(kMaxImportColumns);
        const int opened = reader_->DFileOpenRead(path, files);
        reader_->SetOpenProgress(nullptr);
        if (!opened) return;
        if (!reader_->DFileGetActiveSize(rows_, columns_)) return;
        columns_ = std::min<uint32_t>(columns_, kMaxImportColumns);
        ok_ = rows_ > 0 && columns_ > 0;
    }
    ~DataFileSession()
    {
        if (reader_) reader_->DSysExit();
    }
    DataFileSession(const DataFileSession&) = delete;
    DataFileSession& operator=(const DataFileSession&) = delete;

    bool Ok() const { return ok_; }
    DataFileReader& Reader() { return *reader_; }
    uint32_t Rows() const { return rows_; }
    int Columns() const { return static_cast<int>(columns_); }

private:
    std::unique_ptr<DataFileReader> reader_;
    uint32_t rows_ = 0;
    uint32_t columns_ = 0;
    bool ok_ = false;
};

// The current cell's attributes and text; false when a reader call fails.
bool ReadCell(DataFileReader& reader, uint32_t row, int column, DataCellAttributes& a,
              std::string& text)
{
    if (!reader.DFileSetCursor(row, static_cast<uint32_t>(column))) return false;
    if (!reader.DFileCellGetAttributes(a)) return false;
    return CellToText(reader, a.type, a.width, a.decimals, a.flags, text);
}

// The layout over every cell: each column as long as the larger of its widest cell's width
// + 1 and its longest text + 1, with the widest cell's type, decimals and flags (the first
// of equal widths). False when a reader call fails, the rows do not fit a record file or the
// user stopped it; each row is a step of progress.
bool MeasureColumns(DataFileSession& file, TDbLayout& layout, WorkProgress& progress, bool header)
{
    // Rows are short: the progress is told of every 256th.
    constexpr uint32_t kRowsAStep = 256;
    layout = TDbLayout();
    std::array<uint32_t, kMaxImportColumns> widest{};
    std::array<uint32_t, kMaxImportColumns> longest{};
    DataCellAttributes a;
    std::string text;
    const uint32_t first = header ? 1 : 0;
    std::vector<std::string> names = file.Reader().DFileColumnNames();
    if (header && names.empty()) {
        for (int col = 0; col < file.Columns(); ++col) {
            if (!ReadCell(file.Reader(), 0, col, a, text)) return false;
            names.push_back(text);
        }
    }
    for (uint32_t row = first; row < file.Rows(); ++row) {
        if (row % kRowsAStep == 0 && !progress.Advance(row, file.Rows())) return false;
        for (int col = 0; col < file.Columns(); ++col) {
            if (!ReadCell(file.Reader(), row, col, a, text)) return false;
            const uint32_t width = std::min<uint32_t>(a.width, kMaxMeasuredLength) + 1;
            if (width > widest[col]) {
                widest[col] = width;
                TDbFieldDef& f = layout.Fields[col];
                f.Decimals = a.decimals;
                f.CellType = a.type;
                f.Format = static_cast<int32_t>(a.flags);
            }
            longest[col] = std::max<uint32_t>(longest[col], uint32_t(std::min(text.size(), kMaxCellText)) + 1);
        }
    }
    uint32_t recordLength = kRecordNumberSize;
    if (!names.empty()) {
        const auto fitted = HeaderFieldNames(names, size_t(file.Columns()));
        for (int col = 0; col < file.Columns(); ++col) layout.Fields[col].SetName(fitted[size_t(col)]);
    }
    const uint32_t rows = file.Rows() - first;
    for (int col = 0; col < file.Columns(); ++col) {
        const uint32_t length = std::min(std::max(widest[col], longest[col]), kMaxMeasuredLength);
        layout.Fields[col].Length = static_cast<uint16_t>(length);
        recordLength += length;
    }
    if (rows == 0 || rows > uint32_t(std::numeric_limits<int32_t>::max()) / recordLength) return false;
    layout.RecordLength = static_cast<uint16_t>(recordLength);
    layout.FieldCount = file.Columns();
    layout.RecordCount = static_cast<int32_t>(rows);
    layout.FileBytes = static_cast<int32_t>(rows * recordLength);
    return true;
}

bool WriteRecords(DataFileSession& file, const TDbLayout& layout, ChunkedFileWriter& out,
                  WorkProgress& progress, uint32_t first)
{
    DataCellAttributes a;
    std::string text;
    for (uint32_t row = first; row < file.Rows(); ++row) {
        if (!progress.Advance(row, file.Rows())) return false;
        uint8_t number[kRecordNumberSize];
        PokeU32(number, row - first);
        if (!out.Write(number, sizeof number)) return false;
        for (int col = 0; col < file.Columns(); ++col) {
            if (!ReadCell(file.Reader(), row, col, a, text)) return false;
            const size_t length = layout.Fields[col].Length;
            const size_t kept = std::min(text.size(), length);
            if (!out.Write(reinterpret_cast<const uint8_t*>(text.data()), kept)) return false;
            if (!out.Zeros(length - kept)) return false;
        }
    }
    return true;
}

} // namespace

bool UsesDataLibrary(const std::string& path)
{
    static constexpr std::array<std::string_view, 5> kExtensions = {".XLS", ".XLSX", ".ODS", ".DBF", ".WKS"};
    const std::string extension = UpperExtension(path);
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

bool ScanWithDataLibrary(TProgramState& state, const std::string& path, TDbLayout& layout,
                         WorkProgress* progress, bool header)
{
    layout = TDbLayout();
    WorkPass opening(progress, 0, kPassSteps, 2 * kPassSteps);
    WorkPass measuring(progress, kPassSteps, 2 * kPassSteps, 2 * kPassSteps);
    DataFileSession file(state.DataFileFormats, path, *state.Files, &opening);
    if (!file.Ok() || !MeasureColumns(file, layout, measuring, header)) {
        layout = TDbLayout();
        return false;
    }
    return file.Reader().DFileClose() != 0;
}

bool ImportWithDataLibrary(TProgramState& state, const std::string& path,
                           const std::string& recordName, TDbLayout& layout,
                           std::string* writeError, WorkProgress* progress,
                           std::string* recordsWork, bool header)
{
    WorkPass opening(progress, 0, kPassSteps, 3 * kPassSteps);
    WorkPass measuring(progress, kPassSteps, 2 * kPassSteps, 3 * kPassSteps);
    WorkPass writing(progress, 2 * kPassSteps, 3 * kPassSteps, 3 * kPassSteps);
    DataFileSession file(state.DataFileFormats, path, *state.Files, &opening);
    TDbLayout measured;
    if (!file.Ok() || !MeasureColumns(file, measured, measuring, header)) return false;
    // The scan saw the same file; one that has grown since may no longer fit a record.
    if (measured.RecordLength > kLastFieldOffset) return false;

    std::string work;
    errno = 0;
    auto writer = state.Files->CreateBeside(recordName, work);
    if (!writer) {
        // A disk that takes no file is no fault of the data file's.
        if (writeError) *writeError = SystemReason(errno);
        return false;
    }
    ChunkedFileWriter out(*writer);
    bool ok = WriteRecords(file, measured, out, writing, header ? 1 : 0);
    ok = out.Close() && ok;
    if (!ok && writeError && !(progress && progress->Stopped())) *writeError = writer->ErrorText();
    // Closing lets go of the loaded sheet, and its count with it.
    const size_t replaced = file.Reader().DFileReplacedCharacters();
    ok = ok && file.Reader().DFileClose() != 0;
    errno = 0;
    if (!ok || (!recordsWork && !state.Files->Replace(work, recordName))) {
        if (ok && writeError) *writeError = SystemReason(errno);
        state.Files->Remove(work);
        return false;
    }
    if (recordsWork) *recordsWork = work;
    layout = measured;
    if (replaced > 0) {
        state.Ui.ConsoleLine(Fill(Tr("Messages", "%1 characters could not be stored and were replaced by ?"),
                                  {std::to_string(replaced)}));
    }
    return true;
}

} // namespace tabulon
