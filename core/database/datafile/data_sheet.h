#pragma once
// The first worksheet of a data file as the readers load it: the cells with a value and the
// column widths. Every format reader fills one of these; one cell server answers the import's
// calls over it, so the formats differ only in how they parse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/work_progress.h"
#include "core/database/datafile/data_file_reader.h"
#include "core/database/datafile/serial_date.h"

namespace tabulon {

struct DataCell {
    uint32_t row = 0;
    uint32_t column = 0;
    int16_t type = kCellEmpty;
    int16_t decimals = 0;
    uint32_t flags = 0;
    double number = 0;
    uint32_t text = 0;  // index into the sheet's strings, for a text cell
};

class DataSheet {
public:
    // Files that claim more are damaged or not meant for labels; the limits keep a hostile
    // file from making us allocate without bound.
    static constexpr uint32_t kMaxRows = 1u << 24;
    static constexpr uint32_t kMaxColumns = 1u << 14;
    static constexpr size_t kMaxCells = size_t(1) << 24;

    DateBase dateBase = DateBase::k1900;
    // Where the parse tells how far it has come through the file; unset, nowhere.
    WorkProgress* progress = nullptr;
    // Cells from this column on are of no use (DataFileReader::SetColumnLimit): they are
    // dropped as they are added and take no memory.
    uint32_t columnLimit = kMaxColumns;
    uint16_t defaultWidth = 8;
    size_t replacedCharacters = 0;  // characters that became "?" in the texts
    // Asked for by a merge straight from the file: the formats that hold Unicode texts (the
    // zip + XML workbooks) keep them as UTF-8 and set textsUtf8; the others give Windows-1252.
    bool wantUtf8 = false;
    bool textsUtf8 = false;
    // The file's own names of its columns, for formats that have them (a database's fields).
    std::vector<std::string> columnNames;

    // False when the cell lies outside the limits or the sheet is full; a cell past the
    // column limit is dropped and true.
    bool AddNumber(uint32_t row, uint32_t column, double value, uint32_t flags, int16_t decimals);
    bool AddText(uint32_t row, uint32_t column, std::string text);
    // Strings that many cells share (a workbook's shared string table) are kept once: a
    // file of short records pointing at one long string must not multiply it.
    uint32_t AddString(std::string text);
    bool AddStringCell(uint32_t row, uint32_t column, uint32_t string);
    const std::string& Text(const DataCell& cell) const { return strings_[cell.text]; }
    void SetColumnWidth(uint32_t first, uint32_t last, uint16_t width);
    // For formats whose rows and columns exist without values (a database's records and
    // fields): the used size covers at least this much.
    void CoverAtLeast(uint32_t rows, uint32_t columns);

    // A parser's place in its file, done of total in the format's own units (records, bytes),
    // told as it goes: a large file takes seconds. False once the user asked to stop; the
    // parser then gives up. Only every so many calls reach the progress.
    bool Reached(uint64_t done, uint64_t total);

    // Sorts the cells for lookup; a cell given twice keeps the value given last.
    void Finish();

    uint32_t Rows() const { return rows_; }
    uint32_t Columns() const { return columns_; }
    const DataCell* Find(uint32_t row, uint32_t column) const;  // after Finish
    uint16_t ColumnWidth(uint32_t column) const;
    size_t CellCount() const { return cells_.size(); }

private:
    bool Add(DataCell cell);

    std::vector<DataCell> cells_;
    std::vector<std::string> strings_;
    std::vector<uint16_t> widths_;  // 0 = the default width
    uint32_t rows_ = 0;
    uint32_t columns_ = 0;
    uint32_t reachedCalls_ = 0;
};

} // namespace tabulon
