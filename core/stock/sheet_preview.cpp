/*
 * Draws the page, then its shadow, then the labels column by column. One scale, taken from the
 * box's height, serves both axes so the page keeps its shape, and box.right is not used: a box 220
 * pixels high gives 20 pixels per inch and a page 170 wide.
 */
#include "core/stock/sheet_preview.h"

#include "core/base/rounding.h"
#include "core/surface/surface.h"

namespace tabulon {

namespace {

// The picture always shows a Letter page, whatever the printer's paper.
constexpr double kPageWidth = 8.5;
constexpr double kPageHeight = 11.0;
constexpr int32_t kShadowDepth = 3;

} // namespace

void DrawSheetPreview(Surface& surface, const TLabelSpec& stock, const IntRect& box)
{
    const double k = (box.bottom - box.top) / kPageHeight;  // pixels per inch
    const auto mapX = [&](double x) { return RoundToInt32(x * k + box.left); };
    const auto mapY = [&](double y) { return RoundToInt32(y * k + box.top); };

    surface.SetBrush(kWhiteBrush);
    surface.SetPen(kBlackPen);
    const int32_t right = mapX(kPageWidth);
    const int32_t bottom = mapY(kPageHeight);
    surface.Rectangle(box.left, box.top, right, bottom);
    for (int32_t v = 0; v < kShadowDepth; ++v) {
        surface.MoveTo(right + v, box.top + v);
        surface.LineTo(right + v, bottom + v);
        surface.MoveTo(box.left + v, bottom + v);
        surface.LineTo(right + v, bottom + v);
    }

    // Keeps labels that run past the sheet from painting over the page's border and shadow. It has
    // to come after those are drawn.
    surface.SetClipRect({box.left + 1, box.top + 1, right - 1, bottom - 1});
    // A count of 0 gives a last index of -1, so the loop draws nothing.
    const int32_t lastColumn = RoundToInt32(stock.Columns - 1);
    const int32_t lastRow = RoundToInt32(stock.Rows - 1);
    const int32_t corner = RoundToInt32(k * stock.FrameCurve);
    for (int32_t c = 0; c <= lastColumn; ++c) {
        const double x1 = stock.LeftMargin + (stock.HorzSpacing + stock.Width) * c;
        const double x2 = x1 + stock.Width;
        for (int32_t r = 0; r <= lastRow; ++r) {
            const double y1 = stock.TopMargin + (stock.VertSpacing + stock.Height) * r;
            const double y2 = y1 + stock.Height;
            // Each edge is mapped from inches on its own, so rounding errors do not add up from
            // label to label.
            surface.RoundRect(mapX(x1), mapY(y1), mapX(x2), mapY(y2), corner, corner);
        }
    }
    surface.ClearClip();
}

} // namespace tabulon
