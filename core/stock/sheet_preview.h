#pragma once
// The picture of a stock's sheet: a Letter page scaled to the height of a rectangle, with a
// three-pixel shadow and every label drawn as a rounded rectangle, cut at the page edge.
#include "core/base/rect.h"
#include "core/stock/label_stock.h"

namespace tabulon {

class Surface;

void DrawSheetPreview(Surface& surface, const TLabelSpec& stock, const IntRect& box);

} // namespace tabulon
