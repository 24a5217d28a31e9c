#include "core/database/datafile/data_sheet.h"

#include <algorithm>

namespace tabulon {

bool DataSheet::Add(DataCell cell)
{
    if (cell.column >= columnLimit && cell.column < kMaxColumns && cell.row < kMaxRows) return true;
    if (cell.row >= kMaxRows || cell.column >= kMaxColumns || cells_.size() >= kMaxCells) {
        return false;
    }
    rows_ = std::max(rows_, cell.row + 1);
    columns_ = std::max(columns_, cell.column + 1);
    cells_.push_back(std::move(cell));
    return true;
}

bool DataSheet::AddNumber(uint32_t row, uint32_t column, double value, uint32_t flags,
                          int16_t decimals)
{
    DataCell cell;
    cell.row = row;
    cell.column = column;
    cell.type = kCellDouble;
    cell.number = value;
    cell.flags = flags;
    cell.decimals = decimals;
    return Add(std::move(cell));
}

bool DataSheet::AddText(uint32_t row, uint32_t column, std::string text)
{
    if (text.empty()) return true;  // an empty string is a cell without a value
    if (column >= columnLimit && column < kMaxColumns && row < kMaxRows) return true;
    if (row >= kMaxRows || column >= kMaxColumns || cells_.size() >= kMaxCells) return false;
    return AddStringCell(row, column, AddString(std::move(text)));
}

uint32_t DataSheet::AddString(std::string text)
{
    strings_.push_back(std::move(text));
    return uint32_t(strings_.size() - 1);
}

bool DataSheet::AddStringCell(uint32_t row, uint32_t column, uint32_t string)
{
    // An unknown index or an empty string adds no cell, yet counts as success, so a parser does
    // not take it for a full sheet.
    if (string >= strings_.size() || strings_[string].empty()) return true;
    DataCell cell;
    cell.row = row;
    cell.column = column;
    cell.type = kCellText;
    cell.text = string;
    return Add(cell);
}

void DataSheet::SetColumnWidth(uint32_t first, uint32_t last, uint16_t width)
{
    if (first > last || first >= std::min(kMaxColumns, columnLimit)) return;
    last = std::min(last, std::min(kMaxColumns, columnLimit) - 1);
    if (widths_.size() <= last) widths_.resize(size_t(last) + 1, 0);
    // A width of 0 is a hidden column; keep it distinct from "no width given".
    const uint16_t stored = width == 0 ? uint16_t(0xFFFF) : width;
    std::fill(widths_.begin() + first, widths_.begin() + last + 1, stored);
}

void DataSheet::CoverAtLeast(uint32_t rows, uint32_t columns)
{
    rows_ = std::max(rows_, std::min(rows, kMaxRows));
    columns_ = std::max(columns_, std::min({columns, kMaxColumns, columnLimit}));
}

uint16_t DataSheet::ColumnWidth(uint32_t column) const
{
    if (column >= widths_.size() || widths_[column] == 0) return defaultWidth;
    return widths_[column] == 0xFFFF ? 0 : widths_[column];
}

bool DataSheet::Reached(uint64_t done, uint64_t total)
{
    // A record of a database file is a call: the progress is told of every 1024th.
    constexpr uint32_t kEvery = 1024;
    if (!progress) return true;
    if (reachedCalls_++ % kEvery != 0) return !progress->Stopped();
    return progress->Advance(int64_t(done), int64_t(total));
}

void DataSheet::Finish()
{
    auto key = [](const DataCell& c) { return uint64_t(c.row) << 32 | c.column; };
    // Most files give their cells row by row, each once: they are in order already, and a
    // sort of millions of cells would cost seconds for nothing.
    const auto outOfOrder = std::adjacent_find(cells_.begin(), cells_.end(), [&](const DataCell& a, const DataCell& b) {
        return key(a) >= key(b);
    });
    if (outOfOrder == cells_.end()) return;
    std::stable_sort(cells_.begin(), cells_.end(),
                     [&](const DataCell& a, const DataCell& b) { return key(a) < key(b); });
    // The sort is stable, so the last of a run of equal keys is the one the file gave last.
    std::vector<DataCell> unique;
    unique.reserve(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (i + 1 < cells_.size() && key(cells_[i]) == key(cells_[i + 1])) continue;
        unique.push_back(std::move(cells_[i]));
    }
    cells_ = std::move(unique);
}

const DataCell* DataSheet::Find(uint32_t row, uint32_t column) const
{
    const uint64_t wanted = uint64_t(row) << 32 | column;
    // The key must be built just as in Finish, or the search would not match the sort order.
    auto it = std::lower_bound(cells_.begin(), cells_.end(), wanted,
                               [](const DataCell& c, uint64_t k) {
                                   return (uint64_t(c.row) << 32 | c.column) < k;
                               });
    if (it == cells_.end() || (uint64_t(it->row) << 32 | it->column) != wanted) return nullptr;
    return &*it;
}

} // namespace tabulon
