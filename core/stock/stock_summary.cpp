/*
 * Draws a white box with a black frame, then the stock's name and a table of captions and values
 * inside it. Positions are fixed pixel offsets from the box's top left corner, so a small box cuts
 * the text off instead of shrinking it. The pen, brush and font stay changed afterwards, and the
 * clip ends up cleared.
 */
#include "core/stock/stock_summary.h"

#include <string>

#include "core/base/cp1252.h"
#include "core/base/translation.h"
#include "core/surface/surface.h"
#include "core/stock/stock_number.h"

namespace tabulon {

namespace {

constexpr int32_t kInset = 5;
constexpr int32_t kValueColumn = 110;

// Width 0 means no padding: 2.625 gives "2.625in".
std::string Inches(double v) { return FormatFixed(v, 3, 0) + "in"; }

} // namespace

void DrawStockSummary(Surface& surface, const TLabelSpec& stock, const IntRect& box)
{
    surface.SetBrush(kWhiteBrush);
    surface.SetPen(kBlackPen);
    surface.Rectangle(box.left, box.top, box.right, box.bottom);
    // One pixel in on each side, so long names cannot draw over the frame.
    surface.SetClipRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1});
    surface.SetSystemFont();

    const int32_t x = box.left + kInset;
    const int32_t y = box.top + kInset;
    surface.TextOut(x, y, stock.Name);

    struct Line {
        int32_t offset;
        const char* caption;
        std::string value;  // empty: a heading without a value
    };
    // Lines of a group are 18 pixels apart and groups 36, which leaves one blank line between
    // them.
    const Line lines[] = {
        {30, TR_NOOP("StockSummary", "Number Across"), FormatCount(stock.Columns, 0)},
        {48, TR_NOOP("StockSummary", "Number Down"), FormatCount(stock.Rows, 0)},
        {84, TR_NOOP("StockSummary", "Label Width"), Inches(stock.Width)},
        {102, TR_NOOP("StockSummary", "Label Height"), Inches(stock.Height)},
        {138, TR_NOOP("StockSummary", "Spacing between labels"), ""},
        {156, TR_NOOP("StockSummary", "Horizontal"), Inches(stock.HorzSpacing)},
        {174, TR_NOOP("StockSummary", "Vertical"), Inches(stock.VertSpacing)},
    };
    for (const auto& l : lines) {
        // The surface takes the layouts' Windows-1252 texts; a translation is UTF-8.
        surface.TextOut(x, y + l.offset, Utf8ToCp1252(Tr("StockSummary", l.caption)));
        // The spacing heading has an empty value, so only its caption is drawn.
        if (!l.value.empty()) surface.TextOut(x + kValueColumn, y + l.offset, l.value);
    }
    surface.ClearClip();
}

} // namespace tabulon
