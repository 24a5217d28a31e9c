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
// label (LabelIndependentPrefix) are drawn into the first cell (of each place in the 8-pixel
// hatch grid, when they hatch), kept, and put into the next such cells before the rest of
// each label is drawn on top. Cells a pixel apart in size share it: the pixels within the
// smaller clip are those of the larger, and the largest cell seen is kept. Only on surfaces
// that keep pixels, and only where the cells do not overlap and lie on the white page, so
// what lies under each cell before its label is drawn is alike.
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
        const Kept* k = Find(cell);
        return k && s.PutArea(*k->Area, cell);
    }
    void Keep(Surface& s, const IntRect& cell, bool repeatable)
    {
        if (prefix_ == 0 || !repeatable) return;
        Kept* k = Find(cell);
        if (k && k->Width >= cell.right - cell.left && k->Height >= cell.bottom - cell.top) return;
        auto area = s.KeepArea(cell);
        if (!area) return;
        const Kept made{GridX(cell), GridY(cell), cell.right - cell.left, cell.bottom - cell.top, std::move(area)};
        if (k) *k = made;
        else kept_.push_back(made);
    }

private:
    struct Kept {
        int32_t GridX, GridY;  // the cell's place in the hatch grid, 0 when nothing hatches
        int32_t Width, Height;
        std::shared_ptr<const SurfaceArea> Area;
    };
    int32_t GridX(const IntRect& c) const { return hatched_ ? c.left & 7 : 0; }
    int32_t GridY(const IntRect& c) const { return hatched_ ? c.top & 7 : 0; }
    Kept* Find(const IntRect& c)
    {
        for (Kept& k : kept_) {
            if (k.GridX == GridX(c) && k.GridY == GridY(c)) return &k;
        }
        return nullptr;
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
    const bool roll = IsContinuous(stock);
    const int32_t firstUsed = FirstUsedCell(options.StartLabel, cells);

    surface.SetBrush(kWhiteBrush);
    surface.SetPen(kBlackPen);
    if (options.Outlines && !options.CellDamage) {
        surface.Rectangle(RoundToInt32(page.x1), RoundToInt32(page.y1), RoundToInt32(page.x2),
                          RoundToInt32(page.y2));
    }
    const double k = (page.x2 - page.x1) / d.PagePixelWidth;
    const double hPage = RoundHalfEven(d.PagePixelHeight * k);
    const int32_t cornerX = RoundToInt32(stock.FrameCurve * sx);
    const int32_t cornerY = RoundToInt32(stock.FrameCurve * sy);

    const TRecordBufferAccess access(state.RecordBuffer, records.Layout(), records.Utf8Texts());
    TRenderContext context = RenderContextFor(state, &access);
    // The cell's right edge, as far as text marked to shrink to fit may reach.
    context.LabelWidth = stock.Width * 1000.0;
    const int32_t total = records.RecordCount();
    bool result = false;
    TCellRepeater repeater(d, options.ClipCells && options.RepeatCells);
    const IntRect onPage{RoundToInt32(page.x1), RoundToInt32(page.y1), RoundToInt32(page.x2), RoundToInt32(page.y2)};
    const bool apart = stock.HorzSpacing >= 0 && stock.VertSpacing >= 0;

    const std::optional<IntRect>& damage = options.CellDamage;
    for (int32_t r = 0; r < cells.Rows; ++r) {
        for (int32_t c = 0; c < cells.Columns; ++c) {
            const int32_t pos = r * cells.Columns + c + 1;
            const bool used = pos >= firstUsed || pageNumber > 1;
            if (used) n = d.DuplicateMode ? d.CurrentRecord : n + 1;

            // A roll's page is its label: no margins around it.
            const double left = roll ? 0.0 : stock.LeftMargin + (stock.Width + stock.HorzSpacing) * c;
            const double top = roll ? 0.0 : stock.TopMargin + (stock.Height + stock.VertSpacing) * r;
            const IntRect cell{X(left), Y(top), X(left + stock.Width), Y(top + stock.Height)};
            SetViewport(d, cell.left, cell.top, cell.left + (page.x2 - page.x1) + 1,
                        cell.top + hPage + 1);

            if (!used || n < 0 || n > total - 1) {
                state.RecordBuffer.fill(0);
            } else if (records.Read(state.RecordBuffer, n, +1, d.FilterOn, state.MatchesLocate)) {
                result = true;
            }

            // The part of the cell drawn: all of it, or what an edit damaged.
            const IntRect drawn =
                damage ? AreaWithin({cell.left + damage->left, cell.top + damage->top, cell.left + damage->right,
                                     cell.top + damage->bottom},
                                    cell)
                       : cell;
            const bool skipped = damage && (!used || drawn.right <= drawn.left);
            if (used && !skipped) {
                context.Record = n >= 0 && n < total ? records.RecordOf(n) : -1;
                // A cell wholly on the white page (inside its outline, when there is one).
                const bool repeatable = apart && cell.left > onPage.left && cell.top > onPage.top &&
                                        cell.right < onPage.right && cell.bottom < onPage.bottom;
                if (damage && !(repeatable && options.ClipCells)) return false;
                if (options.ClipCells) surface.SetClipRect(drawn);
                // The white page the label lies on, under what was drawn there.
                if (damage) surface.FillRect(drawn, kWhiteBrush);
                const size_t common = repeater.Prefix();
                if (!repeater.Put(surface, drawn, repeatable)) {
                    DrawObjectRange(surface, d, options.Mode, n, context, 0, common);
                    repeater.Keep(surface, drawn, repeatable);
                }
                DrawObjectRange(surface, d, options.Mode, n, context, common, d.Objects.Count());
                // The cell's outline comes again within the part drawn only.
                if (options.ClipCells && !damage) surface.ClearClip();
            }
            if (options.Outlines && !skipped) {
                // Hollow, or the frame would paint over the label it frames.
                surface.SetPen(kBlackPen);
                surface.SetBrush(kHollowBrush);
                surface.RoundRect(cell.left, cell.top, cell.right, cell.bottom, cornerX, cornerY);
                surface.SetBrush(kWhiteBrush);
            }
            if (damage && !skipped) surface.ClearClip();
        }
    }
    return damage ? true : result;
}

std::optional<IntRect> CellInk(TProgramState& state, Surface& measure, const RealRect& page,
                               const TTouchedObjects& touched)
{
    TLabelDocument& d = state.Document;
    for (size_t k = 0; k < touched.Indices.size(); ++k) {
        const size_t i = touched.Indices[k];
        if (i >= d.Objects.Count() || !DrawsAlikeOnEveryLabel(d.Objects.At(i)) ||
            !DrawsAlikeOnEveryLabel(touched.Before[k])) {
            return std::nullopt;
        }
    }
    if (!(state.PageWidth > 0) || !(state.PageHeight > 0)) return std::nullopt;
    // The view as a cell whose corner is at the origin gets it (ComposePageFrom).
    ViewRestorer restore(d);
    const TViewWindow extent = d.PageExtent;
    SetViewTransform(d, extent);
    if (d.PagePixelWidth <= 0 || d.PagePixelHeight <= 0) return std::nullopt;
    d.Zoom = 1.0;
    const double k = (page.x2 - page.x1) / d.PagePixelWidth;
    SetViewport(d, 0, 0, (page.x2 - page.x1) + 1, RoundHalfEven(d.PagePixelHeight * k) + 1);
    TRenderContext context = RenderContextFor(state, nullptr);
    context.LabelWidth = state.ActiveStock.Width * 1000.0;
    return TouchedInk(measure, d, touched, kModePrint, context);
}

bool ComposePage(TProgramState& state, RecordSource& records, Surface& surface,
                 const RealRect& page, int32_t pageNumber, const TComposeOptions& options)
{
    int32_t n = RecordBeforePage(state, records, pageNumber, options.StartLabel);
    return ComposePageFrom(state, records, surface, page, pageNumber, options, n);
}

} // namespace tabulon
