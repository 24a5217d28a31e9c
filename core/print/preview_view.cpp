/*
 * Works out where the page picture lies in the client area, carries out the zoom and page
 * commands, and paints the result. The path runs from PreviewPagePicture, which is pure geometry,
 * through PannedPicture, which feeds it the program state and takes off the pan, to Paint.
 * PreviewCellInk measures on that same panned rectangle, so the damage it returns matches the
 * pixels Paint draws. Commands change only the document's page, page count and zoom, besides the
 * status text; drawing is left to the caller. Paint borrows the document's view and, for a roll,
 * the page size, and puts them back before it returns.
 */
#include "core/print/preview_view.h"

#include <cmath>
#include <cstdio>

#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/model/view_mapping.h"
#include "core/print/page_composition.h"
#include "core/print/page_count.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

// Each edge is rounded by itself, so a page from x 86.4 to 313.6 covers 86 to 314.
IntRect Rounded(const RealRect& r)
{
    return {RoundToInt32(r.x1), RoundToInt32(r.y1), RoundToInt32(r.x2), RoundToInt32(r.y2)};
}

// A dotted black pen one pixel wide, as the printable area is outlined.
constexpr Pen kDottedPen{PenStyle::Dot, 1, RGB(0, 0, 0)};

} // namespace

// First fits the page at zoom 1, then scales that fit and derives the printable area and the
// overflow from it. The header's Letter page at zoom 2 would start left of pixel 1, so it runs
// from x 1 to 455.4 and y 3 to 591, which leaves an overflow of 58 across and 294 down.
TPreviewPicture PreviewPagePicture(const IntRect& client, double pageWidth, double pageHeight,
                                   double zoom, double ratioX, double ratioY)
{
    const double l = client.left, t = client.top, r = client.right, b = client.bottom;
    const double w = std::fabs(r - l) - 6, h = std::fabs(b - t) - 6;
    const double cx = (l + r) / 2, cy = (t + b) / 2;
    // Height over width; the 1 for a page of no width avoids a division by zero.
    const double q = pageWidth != 0 ? pageHeight / pageWidth : 1;
    double halfHeight, halfWidth;
    // The height is the limit when a page of full width would be too tall: for Letter in 394 x 294
    // pixels, q * w is 509.9, so the height decides.
    if (h <= q * w) {
        halfHeight = h / 2;
        halfWidth = (h / q) / 2;
    } else {
        halfHeight = q * w / 2;
        halfWidth = w / 2;
    }
    RealRect p{cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};

    // The zoom keeps the page centred across while it fits, and grows it downwards.
    const double pcx = (p.x1 + p.x2) / 2, hw = zoom * std::fabs(p.x2 - p.x1) / 2;
    // Once the centred page would pass the left edge it is pinned at 1, so all that spills over
    // lies to the right, where a pan that starts at 0 can reach it.
    if (pcx - hw > 1) {
        p.x1 = pcx - hw;
        p.x2 = pcx + hw;
    } else {
        p.x1 = 1;
        p.x2 = 1 + 2 * hw;
    }
    // The top edge stays where the fit put it, for the same reason.
    p.y2 = p.y1 + zoom * std::fabs(p.y1 - p.y2);

    TPreviewPicture out;
    out.Page = p;
    // The printable area shares the page's centre and is scaled by the ratios, so unequal margins
    // are not shown.
    const double acx = (p.x1 + p.x2) / 2, acy = (p.y1 + p.y2) / 2;
    const double ahw = std::fabs(p.x2 - p.x1) / 2 * ratioX, ahh = std::fabs(p.y2 - p.y1) / 2 * ratioY;
    out.Printable = Rounded({acx - ahw, acy - ahh, acx + ahw, acy + ahh});
    // The shadow reaches 3 pixels beyond the page.
    out.OverflowX = std::max(0, RoundToInt32(p.x2 + 3 - client.right));
    out.OverflowY = std::max(0, RoundToInt32(p.y2 + 3 - client.bottom));
    return out;
}

double ClampPreviewZoom(double zoom, double zoomMin, double zoomMax)
{
    // The finite tests are needed because comparisons with NaN are false and would let it through.
    if (!std::isfinite(zoomMin) || !std::isfinite(zoomMax) || zoomMin <= 0 || zoomMax < zoomMin) {
        zoomMin = 0.25;
        zoomMax = 4.0;
    }
    // A zoom that is not finite becomes 1, or the nearest end of the range if 1 lies outside: a
    // range of 2 to 8 gives 2.
    if (!std::isfinite(zoom)) return 1.0 < zoomMin ? zoomMin : (1.0 > zoomMax ? zoomMax : 1.0);
    return zoom < zoomMin ? zoomMin : (zoom > zoomMax ? zoomMax : zoom);
}

bool IsPreviewPageCommand(int command)
{
    return command == cmFirstPage || command == cmPreviousPage ||
           command == cmNextPage || command == cmLastPage;
}

std::string PreviewMoveStatus(double zoom, int32_t page)
{
    char scale[16], number[16];
    std::snprintf(scale, sizeof scale, "%3d", RoundToInt32(zoom * 100));
    std::snprintf(number, sizeof number, "%4d", static_cast<int>(page));
    return Fill(Tr("Status", "Page scale:%1%         Page number:%2"), {scale, number});
}

std::string PreviewPageStatus(int32_t page)
{
    char number[16];
    std::snprintf(number, sizeof number, "%4d", static_cast<int>(page));
    return Fill(Tr("Status", "Page number:%1"), {number});
}

// Page commands leave through the shared status text below, even when the page did not move. Zoom
// commands return early, because the window writes their status itself. An unknown command gets a
// fresh result with Handled false.
TPreviewCommandResult RunPreviewCommand(TProgramState& state, RecordSource& records, int command)
{
    TLabelDocument& d = state.Document;
    TPreviewCommandResult r;
    r.Handled = true;
    switch (command) {
    case cmZoomIn:
    case cmZoomOut:
        // A step that hits a limit is not undone by the opposite one: with a maximum of 4, zooming
        // in from 3 gives 4, and zooming out again gives 2.
        d.PreviewZoom = ClampPreviewZoom(d.PreviewZoom * (command == cmZoomIn ? 2.0 : 0.5),
                                         state.Settings.ZoomMin, state.Settings.ZoomMax);
        r.Repaint = r.Zoomed = true;
        return r;
    case cmFirstPage:
        r.Repaint = d.PreviewPage != 1;
        d.PreviewPage = 1;
        break;
    case cmPreviousPage:
        if (d.PreviewPage > 1) {
            --d.PreviewPage;
            r.Repaint = true;
        }
        break;
    case cmNextPage:
        // Counted afresh, so the limit follows the current records and start label instead of an
        // earlier count.
        d.PageCount = CountPages(state, records, state.StartLabel);
        if (d.PreviewPage < d.PageCount) {
            ++d.PreviewPage;
            r.Repaint = true;
        }
        break;
    case cmLastPage:
        d.PageCount = CountPages(state, records, state.StartLabel);
        r.Repaint = d.PreviewPage != d.PageCount;
        d.PreviewPage = d.PageCount;
        break;
    default:
        return {};
    }
    state.SetStatusText(PreviewPageStatus(d.PreviewPage));
    return r;
}

namespace {

// The page picture panned, as the preview shows it now.
TPreviewPicture PannedPicture(const TProgramState& state, const IntRect& client, IntPoint pan)
{
    const TLabelDocument& d = state.Document;
    // The stored zoom is clamped for this picture only and not written back. The overflow values
    // stay those of the unpanned picture.
    TPreviewPicture picture = PreviewPagePicture(client, state.PageWidth, state.PageHeight,
                                                 ClampPreviewZoom(d.PreviewZoom, state.Settings.ZoomMin,
                                                                  state.Settings.ZoomMax),
                                                 state.PrintRatioX, state.PrintRatioY);
    RealRect& p = picture.Page;
    p = {p.x1 - pan.x, p.y1 - pan.y, p.x2 - pan.x, p.y2 - pan.y};
    IntRect& a = picture.Printable;
    a = {a.left - pan.x, a.top - pan.y, a.right - pan.x, a.bottom - pan.y};
    return picture;
}

// The whole preview, or with cellDamage only that part of every label's cell (the rest of
// the picture is as the last paint left it); false when the damage could not be drawn.
bool Paint(Surface& s, TProgramState& state, RecordSource& records, const IntRect& client, IntPoint pan,
           const std::optional<IntRect>& cellDamage)
{
    TLabelDocument& d = state.Document;
    const auto savedViewport = d.Viewport;
    const auto savedWindow = d.ViewWindow;
    const auto savedExtent = d.PageExtent;
    const int32_t savedPixelWidth = d.PagePixelWidth, savedPixelHeight = d.PagePixelHeight;
    const double paperWidth = state.PageWidth, paperHeight = state.PageHeight;
    // A roll's pages are its labels, as they print; the printer's paper is kept for sheets.
    const TLabelSpec& stock = state.ActiveStock;
    const bool roll = IsContinuous(stock) && stock.Width > 0 && RollPageHeight(stock) > 0;
    // This must come before the page size is replaced, as returning later would leave the roll's
    // size in the state.
    if (roll && cellDamage) return false;
    if (roll) {
        state.PageWidth = RollPageWidth(stock);
        state.PageHeight = RollPageHeight(stock);
        ResetPageView(d, state.PageWidth, state.PageHeight);
    }

    // Taken only after a roll has set its page size, which PannedPicture reads from the state.
    const TPreviewPicture picture = PannedPicture(state, client, pan);
    const RealRect& p = picture.Page;
    const IntRect& a = picture.Printable;
    const IntRect pr = Rounded(p);

    // Outside the cells nothing changes for a damage.
    if (!cellDamage) {
        s.SetPen(kNullPen);
        s.FillRect(client, Brush{BrushKind::Solid, state.Settings.ScreenColor});
        s.SetPen(kBlackPen);
        s.SetBrush(kHollowBrush);
        s.Rectangle(pr.left, pr.top, pr.right, pr.bottom);
        // The shadow is three one-pixel lines along the bottom and the right, each moved one pixel
        // further down and right.
        for (int i = 0; i < 3; ++i) {
            s.MoveTo(pr.left + i, pr.bottom + i);
            s.LineTo(pr.right + i, pr.bottom + i);
            s.MoveTo(pr.right + i, pr.top + i);
            s.LineTo(pr.right + i, pr.bottom + i);
        }
    }

    TComposeOptions options;
    options.Outlines = true;
    options.StartLabel = state.StartLabel;
    // Panned or not, every label stays within its cell, as it prints.
    options.ClipCells = true;
    options.CellDamage = cellDamage;
    // ComposePage stands first so that it runs in both cases; its failure is reported only for a
    // damage, and a whole paint counts as drawn.
    const bool drawn = ComposePage(state, records, s, p, d.PreviewPage, options) || !cellDamage;

    // After a damage drawn again over itself, the dotted line leaves the pixels it had.
    s.ClearClip();
    s.SetPen(kDottedPen);
    // Starting at the same corner and going round the same way keeps the dots in step from one
    // paint to the next.
    s.MoveTo(a.left, a.top);
    s.LineTo(a.right, a.top);
    s.LineTo(a.right, a.bottom);
    s.LineTo(a.left, a.bottom);
    s.LineTo(a.left, a.top);

    d.Viewport = savedViewport;
    d.ViewWindow = savedWindow;
    d.PageExtent = savedExtent;
    // Only a roll replaced the paper size, so only a roll has it to restore.
    if (roll) {
        d.PagePixelWidth = savedPixelWidth;
        d.PagePixelHeight = savedPixelHeight;
        state.PageWidth = paperWidth;
        state.PageHeight = paperHeight;
    }
    return drawn;
}

} // namespace

void PaintPreview(Surface& s, TProgramState& state, RecordSource& records, const IntRect& client, IntPoint pan)
{
    Paint(s, state, records, client, pan, std::nullopt);
}

bool PaintPreviewDamage(Surface& s, TProgramState& state, RecordSource& records, const IntRect& client, IntPoint pan,
                        const IntRect& cellDamage)
{
    // A roll returns false with nothing drawn; when composing fails, the dotted outline has been
    // drawn already.
    return Paint(s, state, records, client, pan, cellDamage);
}

std::optional<IntRect> PreviewCellInk(Surface& measure, TProgramState& state, const IntRect& client, IntPoint pan,
                                      const TTouchedObjects& touched)
{
    const TLabelSpec& stock = state.ActiveStock;
    // Paint cannot draw a damage on a roll, so there is no point in measuring one.
    if (IsContinuous(stock)) return std::nullopt;
    return CellInk(state, measure, PannedPicture(state, client, pan).Page, touched);
}

} // namespace tabulon
