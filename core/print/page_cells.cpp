#include "core/print/page_cells.h"

#include <algorithm>

#include "core/base/rounding.h"
#include "core/stock/label_stock.h"

namespace tabulon {

namespace {

// Counts beyond what a stock file admits would only make a page that never ends.
constexpr int32_t kMaxCount = 1000;

} // namespace

TPageCells PageCellsOf(const TLabelSpec& stock)
{
    // Each label of a roll is a page of its own.
    if (IsContinuous(stock)) return {1, 1};
    const int32_t rows = RoundToInt32(stock.Rows), columns = RoundToInt32(stock.Columns);
    if (rows <= 0 || columns <= 0) return {1, 1};
    return {std::min(rows, kMaxCount), std::min(columns, kMaxCount)};
}

int32_t FirstUsedCell(int32_t startLabel, const TPageCells& cells)
{
    return std::clamp(startLabel, 1, cells.Count());
}

} // namespace tabulon
