#include "core/print/page_composition.h"

#include <cmath>

#include "core/base/rounding.h"
#include "core/database/field_access.h"
#include "core/model/view_mapping.h"
#include "core/program/program_render_context.h"
#include "core/render/render_context.h"
#include "core/render/renderer.h"
#include "core/print/cell_viewport.h"
#include "core/print/page_cells.h"
#include "core/print/page_count.h"
#include "core/print/record_source.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

// Puts the view back as the design window had it, whatever the page did with it.
class ViewRestorer {
public:
    explicit ViewRestorer(TLabelDocument& d) : d_(d), window_(d.ViewWindow), zoom_(d.Zoom) {}
    ~ViewRestorer()
    {
        d_.Zoom = zoom_;
        SetViewTransform(d_, window_);
    }
    ViewRestorer(const ViewRestorer&) = delete;
    ViewRestorer& operator=(const ViewRestorer&) = delete;

private:
    TLabelDocument& d_;
    TViewWindow window_;
    double zoom_;
};

// The labels' common part, drawn once and repeated: the objects that draw alike on every
// label (LabelIndependentPrefix) are drawn into the first cell of each size (and, when they
// hatch, of each place in the 8-pixel hatch grid), kept, and put into the next such cells
// before the rest of each label is drawn on top. Only on surfaces that keep pixels, and
// only where the cells do not overlap and lie on the white page, so what lies under each
// cell before its label is drawn is alike.
class TCellRepeater {
public:
    TCellRepeater(const TLabelDocument& d, bool clipped)
        : prefix_(clipped ? LabelIndependentPrefix(d) : 0), hatched_(PrefixHatches(d, prefix_))
    {
    }
    size_t Prefix() const { return prefix_; }

    // True when the common part is in the cell; false leaves it to be drawn, then Keep.
    bool Put(Surface& s, const IntRect& cell, bool repeatable)
    {
        if (prefix_ == 0 || !repeatable) return false;
        for (const Kept& k : kept_) {
            if (k.Key == KeyOf(cell)) return s.PutArea(*k.Area, cell.left, cell.top);
        }
        return false;
    }
    void Keep(Surface& s, const IntRect& cell, bool repeatable)
    {
        if (prefix_ == 0 || !repeatable) return;
        for (const Kept& k : kept_) {
            if (k.Key == KeyOf(cell)) return;
        }
        if (auto area = s.KeepArea(cell)) kept_.push_back({KeyOf(cell), std::move(area)});
    }

private:
    // What makes two cells alike: their size, and their place in the hatch grid when the
    // common part hatches.
    struct CellKey {
        int32_t Width, Height, GridX, GridY;
        bool operator==(const CellKey&) const = default;
    };
    struct Kept {
        CellKey Key;
        std::shared_ptr<const SurfaceArea> Area;
    };
    CellKey KeyOf(const IntRect& c) const
    {
        return {c.right - c.left, c.bottom - c.top, hatched_ ? c.left & 7 : 0, hatched_ ? c.top & 7 : 0};
    }

    size_t prefix_;
    bool hatched_;
    std::vector<Kept> kept_;
};

} // namespace

bool ComposePageFrom(TProgramState& state, RecordSource& records, Surface& surface,
                     const RealRect& page, int32_t pageNumber, const TComposeOptions& options,
                     int32_t& n)
{
    TLabelDocument& d = state.Document;
    if (!(state.PageWidth > 0) || !(state.PageHeight > 0)) return false;
    const double sx = std::fabs(page.x2 - page.x1) / state.PageWidth;
    const double sy = std::fabs(page.y2 - page.y1) / state.PageHeight;
    const auto X = [&](double x) { return RoundToInt32(x * sx + page.x1); };
    const auto Y = [&](double y) { return RoundToInt32(y * sy + page.y1); };

    ViewRestorer restore(d);
    const TViewWindow extent = d.PageExtent;
    SetViewTransform(d, extent);
    if (d.PagePixelWidth <= 0 || d.PagePixelHeight <= 0) return false;
    // Labels print at their real size: bar codes would otherwise follow the design
    // window's zoom.
    d.Zoom = 1.0;

    const TLabelSpec& stock = state.ActiveStock;
    const TPageCells cells = PageCellsOf(stock);
    const int32_t firstUsed = FirstUsedCell(options.StartLabel, cells);

    surface.SetBrush(kWhiteBrush);
    surface.SetPen(kBlackPen);
    if (options.Outlines) {
        surface.Rectangle(RoundToInt32(page.x1), RoundToInt32(page.y1), RoundToInt32(page.x2),
                          RoundToInt32(page.y2));
    }
    const double k = (page.x2 - page.x1) / d.PagePixelWidth;
    const double hPage = RoundHalfEven(d.PagePixelHeight * k);
    const int32_t cornerX = RoundToInt32(stock.FrameCurve * sx);
    const int32_t cornerY = RoundToInt32(stock.FrameCurve * sy);

    const TRecordBufferAccess access(state.RecordBuffer, records.Layout(), records.Utf8Texts());
    TRenderContext context = RenderContextFor(state, &access);
    const int32_t total = records.RecordCount();
    bool result = false;
    TCellRepeater repeater(d, options.ClipCells && options.RepeatCells);
    const IntRect onPage{RoundToInt32(page.x1), RoundToInt32(page.y1), RoundToInt32(page.x2), RoundToInt32(page.y2)};
    const bool apart = stock.HorzSpacing >= 0 && stock.VertSpacing >= 0;

    for (int32_t r = 0; r < cells.Rows; ++r) {
        for (int32_t c = 0; c < cells.Columns; ++c) {
            const int32_t pos = r * cells.Columns + c + 1;
            const bool used = pos >= firstUsed || pageNumber > 1;
            if (used) n = d.DuplicateMode ? d.CurrentRecord : n + 1;

            const double left = stock.LeftMargin + (stock.Width + stock.HorzSpacing) * c;
            const double top = stock.TopMargin + (stock.Height + stock.VertSpacing) * r;
            const IntRect cell{X(left), Y(top), X(left + stock.Width), Y(top + stock.Height)};
            SetViewport(d, cell.left, cell.top, cell.left + (page.x2 - page.x1) + 1,
                        cell.top + hPage + 1);

            if (!used || n < 0 || n > total - 1) {
                state.RecordBuffer.fill(0);
            } else if (records.Read(state.RecordBuffer, n, +1, d.FilterOn, state.MatchesLocate)) {
                result = true;
            }

            if (used) {
                if (options.ClipCells) surface.SetClipRect(cell);
                context.Record = n >= 0 && n < total ? n : -1;
                // A cell wholly on the white page (inside its outline, when there is one).
                const bool repeatable = apart && cell.left > onPage.left && cell.top > onPage.top &&
                                        cell.right < onPage.right && cell.bottom < onPage.bottom;
                const size_t common = repeater.Prefix();
                if (!repeater.Put(surface, cell, repeatable)) {
                    DrawObjectRange(surface, d, options.Mode, n, context, 0, common);
                    repeater.Keep(surface, cell, repeatable);
                }
                DrawObjectRange(surface, d, options.Mode, n, context, common, d.Objects.Count());
                if (options.ClipCells) surface.ClearClip();
            }
            if (options.Outlines) {
                // Hollow, or the frame would paint over the label it frames.
                surface.SetPen(kBlackPen);
                surface.SetBrush(kHollowBrush);
                surface.RoundRect(cell.left, cell.top, cell.right, cell.bottom, cornerX, cornerY);
                surface.SetBrush(kWhiteBrush);
            }
        }
    }
    return result;
}

bool ComposePage(TProgramState& state, RecordSource& records, Surface& surface,
                 const RealRect& page, int32_t pageNumber, const TComposeOptions& options)
{
    int32_t n = RecordBeforePage(state, records, pageNumber, options.StartLabel);
    return ComposePageFrom(state, records, surface, page, pageNumber, options, n);
}

} // namespace tabulon
