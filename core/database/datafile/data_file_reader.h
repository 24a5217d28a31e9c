#pragma once
// The spreadsheet and database reader the import works through: one call for each step of the
// cell-by-cell protocol (initialise, open, used size, cursor, attributes, the value in each of
// its forms, close, exit). Every call answers nonzero for success and zero for failure, so the
// import can treat a damaged file like a missing one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/work_progress.h"

namespace tabulon {

// Cell types as the import sees them; any other type reads as an empty text.
enum DataCellType : int16_t {
    kCellEmpty = 1,   // a cell without a value
    kCellShort = 2,   // 16-bit integer
    kCellDouble = 3,  // 64-bit floating-point number, shown by its format flags
    kCellText = 4,
};

// Format flags of a type-3 cell.
enum DataFormatFlag : uint32_t {
    kFormatFixed = 1,
    kFormatScientific = 2,
    kFormatCurrency = 4,     // "$" in front
    kFormatPercent = 8,      // value × 100, "%" behind
    kFormatDateMdy = 0x40,
    kFormatDateMd = 0x80,
    kFormatDateMy = 0x100,
    kFormatDateTime = 0x200,
    kFormatTime = 0x400,
};

struct DataCellAttributes {
    int16_t type = kCellEmpty;
    // Characters: the column's width in the spreadsheet, a database field's length. A text
    // may be longer; the import makes a field the larger of this and its longest text + 1.
    uint16_t width = 0;
    int16_t decimals = 0;
    uint32_t flags = 0;
};

struct DataDate {
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;  // in full
};

struct DataTime {
    int16_t seconds = 0;
    int16_t minutes = 0;
    int16_t hours = 0;
};

class DataFileReader {
public:
    virtual ~DataFileReader() = default;

    virtual int DsysInit() = 0;
    // Reads the whole file into memory and opens it from there.
    int DFileOpenRead(const std::string& path, FileSystem& files = DiskFileSystem());
    // The same from bytes already in memory (the fuzz targets and tests use it).
    virtual int DFileOpenBytes(std::span<const uint8_t> bytes) = 0;
    // Rows and columns that hold data: one past the last row and column with a value.
    virtual int DFileGetActiveSize(uint32_t& rows, uint32_t& columns) = 0;
    // Makes (row, column) the current cell of the calls below; 0 outside the used size.
    virtual int DFileSetCursor(uint32_t row, uint32_t column) = 0;
    virtual int DFileCellGetAttributes(DataCellAttributes& attributes) = 0;
    // Text of a type-4 cell, Windows-1252.
    virtual int DFileCellGetAlpha(std::string& text) = 0;
    virtual int DfileCellGetDouble(double& value) = 0;
    virtual int DfileCellGetShort(int16_t& value) = 0;
    // The current number as a calendar date and as a time of day, on the file's date base.
    virtual int DFileCellGetDate(DataDate& date) = 0;
    virtual int DFileCellGetTime(DataTime& time) = 0;
    virtual int DFileClose() = 0;
    virtual int DSysExit() = 0;

    // How many characters of the open file's texts Windows-1252 could not hold; each became
    // "?". The import reports the count on the console.
    virtual size_t DFileReplacedCharacters() const = 0;

    // Asks the next open to keep texts as UTF-8 where the format holds Unicode; whether it did
    // is DFileTextsUtf8 (else the texts are Windows-1252, as DFileCellGetAlpha says).
    void SetUtf8Texts(bool utf8) { wantUtf8_ = utf8; }
    virtual bool DFileTextsUtf8() const { return false; }

    // The open file's own names of its columns (a database's field names, Windows-1252), in
    // column order; empty for a file whose columns have none (a spreadsheet).
    virtual std::vector<std::string> DFileColumnNames() const { return {}; }

    // A file larger than this is refused rather than read into memory.
    static constexpr size_t kMaxFileBytes = size_t(512) << 20;

    // Where DFileOpenRead tells how far it has come, in kOpenSteps steps: reading the file
    // fills the first tenth, parsing it the rest. Unset: nowhere. Stopped, the open fails.
    void SetOpenProgress(WorkProgress* progress) { openProgress_ = progress; }
    static constexpr int64_t kOpenSteps = 1000;

    // Set before opening: only the first columns columns are of use to the caller. Cells
    // past them are not kept, and the used size counts the columns below only, so a value
    // far out to the right makes neither fields nor rows of empty records.
    void SetColumnLimit(uint32_t columns) { columnLimit_ = columns; }

protected:
    // The parse's part of the open's progress, while DFileOpenRead parses; else null.
    WorkProgress* ParseProgress() const { return parseProgress_; }
    uint32_t ColumnLimit() const { return columnLimit_; }
    bool WantsUtf8() const { return wantUtf8_; }

private:
    WorkProgress* openProgress_ = nullptr;
    WorkProgress* parseProgress_ = nullptr;
    uint32_t columnLimit_ = UINT32_MAX;
    bool wantUtf8_ = false;
};

} // namespace tabulon
