/*
 * Answers the import's calls from a sheet held in memory. DsysInit must come before an open; the
 * open runs the format's parser once, DFileSetCursor looks up a cell, and the value calls then
 * read that cell. The cell pointer leads into the loaded sheet, so code that replaces or drops the
 * sheet must clear the pointer and the cursor too.
 */
#include "core/database/datafile/sheet_reader.h"

#include <cmath>

namespace tabulon {

int SheetReader::DsysInit()
{
    ready_ = true;
    return 1;
}

int SheetReader::DFileOpenBytes(std::span<const uint8_t> bytes)
{
    // An open while a sheet is still loaded is refused; DFileClose has to come first.
    if (!ready_ || sheet_ || !parse_) return 0;
    // Parsed into a local, so a failed parse leaves the reader closed instead of half filled.
    DataSheet sheet;
    sheet.progress = ParseProgress();
    sheet.columnLimit = ColumnLimit();
    sheet.wantUtf8 = WantsUtf8();
    if (!parse_(bytes, sheet)) return 0;
    // The sheet outlives the open, but the progress it points to does not.
    sheet.progress = nullptr;
    // Find is a binary search, so the cells must be sorted before the first cursor call.
    sheet.Finish();
    sheet_ = std::move(sheet);
    cursorSet_ = false;
    cell_ = nullptr;
    return 1;
}

int SheetReader::DFileGetActiveSize(uint32_t& rows, uint32_t& columns)
{
    if (!sheet_) return 0;
    rows = sheet_->Rows();
    columns = sheet_->Columns();
    return 1;
}

int SheetReader::DFileSetCursor(uint32_t row, uint32_t column)
{
    // Cleared first, so that after a failed move the value calls fail instead of answering for the
    // old cell.
    cursorSet_ = false;
    cell_ = nullptr;
    if (!sheet_ || row >= sheet_->Rows() || column >= sheet_->Columns()) return 0;
    row_ = row;
    column_ = column;
    // Null for a position without a value; the move still succeeds and the attributes report an
    // empty cell.
    cell_ = sheet_->Find(row, column);
    cursorSet_ = true;
    return 1;
}

int SheetReader::DFileCellGetAttributes(DataCellAttributes& attributes)
{
    if (!cursorSet_) return 0;
    attributes = DataCellAttributes{};
    attributes.width = sheet_->ColumnWidth(column_);
    if (cell_) {
        attributes.type = cell_->type;
        attributes.decimals = cell_->decimals;
        attributes.flags = cell_->flags;
    }
    return 1;
}

int SheetReader::DFileCellGetAlpha(std::string& text)
{
    if (!cursorSet_ || !cell_ || cell_->type != kCellText) return 0;
    text = sheet_->Text(*cell_);
    return 1;
}

const DataCell* SheetReader::Number() const
{
    if (!cursorSet_ || !cell_ || cell_->type != kCellDouble) return nullptr;
    return cell_;
}

int SheetReader::DfileCellGetDouble(double& value)
{
    const DataCell* cell = Number();
    if (!cell) return 0;
    value = cell->number;
    return 1;
}

int SheetReader::DfileCellGetShort(int16_t& value)
{
    // A whole number that fits serves as a 16-bit integer too.
    const DataCell* cell = Number();
    // The negated range test also refuses a NaN, and it comes before the cast, which is undefined
    // for values out of range. 3.0 gives 3; 2.5 fails.
    if (!cell || !(cell->number >= -32768 && cell->number <= 32767) ||
        cell->number != std::trunc(cell->number)) {
        return 0;
    }
    value = int16_t(cell->number);
    return 1;
}

int SheetReader::DFileCellGetDate(DataDate& date)
{
    const DataCell* cell = Number();
    return cell && SerialToDate(cell->number, sheet_->dateBase, date) ? 1 : 0;
}

int SheetReader::DFileCellGetTime(DataTime& time)
{
    const DataCell* cell = Number();
    // The time is the fraction of the day, the same on either date base, so no base is passed.
    return cell && SerialToTime(cell->number, time) ? 1 : 0;
}

int SheetReader::DFileClose()
{
    if (!sheet_) return 0;
    sheet_.reset();
    cursorSet_ = false;
    cell_ = nullptr;
    return 1;
}

int SheetReader::DSysExit()
{
    sheet_.reset();
    cursorSet_ = false;
    cell_ = nullptr;
    ready_ = false;
    return 1;
}

size_t SheetReader::DFileReplacedCharacters() const
{
    return sheet_ ? sheet_->replacedCharacters : 0;
}

bool SheetReader::DFileTextsUtf8() const
{
    return sheet_ && sheet_->textsUtf8;
}

std::vector<std::string> SheetReader::DFileColumnNames() const
{
    return sheet_ ? sheet_->columnNames : std::vector<std::string>{};
}

} // namespace tabulon
