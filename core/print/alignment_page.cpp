/*
 * Draws the outlines of the label cells with millimetre scales at two opposite corners, and can
 * send that page through a printer as a job of its own. Positions are worked out in inches and
 * pass through one mapping to device pixels, so outlines and scales shift together when the page
 * rectangle is moved. For a print, the printer's metrics go into the program state before the page
 * rectangle and the page size are taken from it.
 */
#include "core/print/alignment_page.h"

#include <string>

#include "core/base/rounding.h"
#include "core/print/page_cells.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

constexpr double kMmPerInch = 25.4;
// The scales run 30 mm from their corner: far more than a printer is ever off.
constexpr int kScaleMm = 30;

// Turns inches from the page's top-left corner into device pixels. With sx 300 and page.x1 -50,
// X(0.5) is 150 - 50 = 100.
struct PageMapping {
    RealRect page;
    double sx = 0, sy = 0;  // device pixels per inch
    int32_t X(double inches) const { return RoundToInt32(inches * sx + page.x1); }
    int32_t Y(double inches) const { return RoundToInt32(inches * sy + page.y1); }
};

// A tick every millimetre, longer every 5 and 10, numbered every 10. The x scale lies along
// edge y (inches), ticks pointing inwards by `inward` (+1 down, -1 up), and starts at x0
// counting in `direction`.
void ScaleAcross(Surface& s, const PageMapping& m, double x0, double y, int direction, int inward)
{
    for (int mm = 0; mm <= kScaleMm; ++mm) {
        // Multiples of 10 are tested first because they are multiples of 5 too: 20 gets a 6 mm
        // tick, 15 a 4 mm one and 7 a 2 mm one.
        const double len = (mm % 10 == 0 ? 6.0 : mm % 5 == 0 ? 4.0 : 2.0) / kMmPerInch;
        const double x = x0 + direction * mm / kMmPerInch;
        s.MoveTo(m.X(x), m.Y(y));
        s.LineTo(m.X(x), m.Y(y + inward * len));
        if (mm % 10 == 0 && mm > 0) {
            s.SetTextAlign(kAlignCenter | (inward > 0 ? kAlignTop : kAlignBottom));
            // The number sits 7 mm from the edge, 1 mm past the longest tick, and the alignment
            // makes it grow away from that tick.
            s.TextOut(m.X(x), m.Y(y + inward * 7.0 / kMmPerInch), std::to_string(mm));
        }
    }
}

// The same scale turned upright: it lies along x and starts at y0, direction +1 runs down the
// page, and inward +1 points the ticks right, -1 left.
void ScaleDown(Surface& s, const PageMapping& m, double x, double y0, int direction, int inward)
{
    for (int mm = 0; mm <= kScaleMm; ++mm) {
        const double len = (mm % 10 == 0 ? 6.0 : mm % 5 == 0 ? 4.0 : 2.0) / kMmPerInch;
        const double y = y0 + direction * mm / kMmPerInch;
        s.MoveTo(m.X(x), m.Y(y));
        s.LineTo(m.X(x + inward * len), m.Y(y));
        if (mm % 10 == 0 && mm > 0) {
            s.SetTextAlign((inward > 0 ? kAlignLeft : kAlignRight) | kAlignBaseline);
            s.TextOut(m.X(x + inward * 7.0 / kMmPerInch), m.Y(y), std::to_string(mm));
        }
    }
}

} // namespace

void DrawAlignmentPage(Surface& s, const TLabelSpec& stock, const RealRect& page,
                       double widthInches, double heightInches)
{
    // Both sizes are divisors in the mapping below.
    if (widthInches <= 0 || heightInches <= 0) return;
    PageMapping m{page, (page.x2 - page.x1) / widthInches, (page.y2 - page.y1) / heightInches};
    s.SetPen(kBlackPen);
    s.SetBrush(kHollowBrush);
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextColor(RGB(0, 0, 0));
    LogFont font;
    // A negative height asks for the character height without internal leading. At 600 pixels per
    // inch, 8 / 72 * 600 = 66.7 gives -67.
    font.Height = -RoundToInt32(8.0 / 72.0 * m.sy);  // 8 points
    font.SetFace("Arial");
    s.SetFont(font);

    const TPageCells cells = PageCellsOf(stock);
    for (int32_t r = 0; r < cells.Rows; ++r) {
        for (int32_t c = 0; c < cells.Columns; ++c) {
            const double x = stock.LeftMargin + (stock.Width + stock.HorzSpacing) * c;
            const double y = stock.TopMargin + (stock.Height + stock.VertSpacing) * r;
            s.Rectangle(m.X(x), m.Y(y), m.X(x + stock.Width), m.Y(y + stock.Height));
        }
    }
    // The scales start at the corners of the first and the last label, where a shift shows.
    const double left = stock.LeftMargin, top = stock.TopMargin;
    // One step fewer than there are columns, plus a label width, because no gap follows the last
    // label. Margin 0.2, width 2, spacing 0.1 and 3 columns give 0.2 + 4.2 + 2 = 6.4.
    const double right = stock.LeftMargin + (stock.Width + stock.HorzSpacing) * (cells.Columns - 1) + stock.Width;
    const double bottom = stock.TopMargin + (stock.Height + stock.VertSpacing) * (cells.Rows - 1) + stock.Height;
    // The first pair runs right and down with its ticks pointing up and left, the second runs left
    // and up with its ticks pointing down and right, so the ticks and numbers lie outside the
    // block of labels.
    ScaleAcross(s, m, left, top, +1, -1);
    ScaleDown(s, m, left, top, +1, -1);
    ScaleAcross(s, m, right, bottom, -1, +1);
    ScaleDown(s, m, right, bottom, -1, +1);
}

TPrintResult PrintAlignmentPage(TProgramState& state, Printer& printer, const TPrintRequest& request)
{
    const PrinterDeviceMetrics metrics = printer.Metrics();
    // Tested before the job begins, so there is nothing to abort here.
    if (metrics.horzRes <= 0 || metrics.vertRes <= 0) return {PrintOutcome::NoPageSize, 0, {}};
    if (!printer.BeginJob("Tabulon")) {
        printer.AbortJob();
        return {PrintOutcome::PrinterFailed, 0, printer.ErrorText()};
    }
    ApplyPrinterMetrics(state, metrics);
    Surface* surface = printer.BeginPage();
    if (surface) DrawAlignmentPage(*surface, state.ActiveStock, PrintPageRect(state, metrics, request),
                                   state.PageWidth, state.PageHeight);
    // The tests stop at the first failure: EndPage is called only for a page that began, and
    // EndJob only once the page has ended.
    if (!surface || !printer.EndPage() || !printer.EndJob()) {
        printer.AbortJob();
        return {PrintOutcome::PrinterFailed, 0, printer.ErrorText()};
    }
    return {PrintOutcome::Printed, 1, {}};
}

} // namespace tabulon
