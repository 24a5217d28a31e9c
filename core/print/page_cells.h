#pragma once
// The label cells of one page: the active stock's rows and columns, and where on the first
// page the labels start.
#include <cstdint>

namespace tabulon {

struct TLabelSpec;

// The most cells a page has: a stock file admits 1000 across and 1000 down.
constexpr int32_t kMaxPageCells = 1000 * 1000;

struct TPageCells {
    int32_t Rows = 1;
    int32_t Columns = 1;
    int32_t Count() const { return Rows * Columns; }
};

// round(Rows) x round(Columns); a stock without rows or without columns, and a roll, have
// one cell a page.
TPageCells PageCellsOf(const TLabelSpec& stock);

// The first cell used on page 1, 1-based: the start label, with 0 acting like 1 and a
// position past the last cell taken as the last, so every page holds at least one label.
int32_t FirstUsedCell(int32_t startLabel, const TPageCells& cells);

} // namespace tabulon
