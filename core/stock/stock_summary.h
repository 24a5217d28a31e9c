#pragma once
// The text summary of a stock in a framed rectangle: its name, the counts across and down,
// the label size and the spacing between labels.
#include "core/base/rect.h"
#include "core/stock/label_stock.h"

namespace tabulon {

class Surface;

void DrawStockSummary(Surface& surface, const TLabelSpec& stock, const IntRect& box);

} // namespace tabulon
