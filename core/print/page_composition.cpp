#include "core/print/page_composition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/rounding.h"
#include "core/database/field_access.h"
#include "core/model/view_mapping.h"
#include "core/program/program_render_context.h"
#include "core/render/ink_surface.h"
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
    // A copy would put the view back a second time when its own life ends.
    ViewRestorer(const ViewRestorer&) = delete;
    ViewRestorer& operator=(const ViewRestorer&) = delete;

private:
    TLabelDocument& d_;
    TViewWindow window_;
    double zoom_;
};

// The labels' common part, drawn once and repeated. The objects that draw alike on every
// label (none shows a record's value) are drawn into the first cell, kept, and put into the
// next cells; then the objects of each label's own are drawn on top, in list order, the
// common ones they pass leaving on the surface what drawing them would. That is the label
// drawn in list order wherever no object of its own that comes before a common one can reach
// a pixel the common one may reach (drawings on disjoint pixels can go in either order): each
// cell measures where its own objects can reach, and a common object that such an earlier
// object may touch becomes one drawn in each cell, for the page's remaining cells. Hatches
// start at each label's corner, so any two cells' common parts are alike but for the
// rounding of points halfway between pixels. Only on surfaces that keep pixels, and only
// where the cells do not overlap and lie on the white page, so what lies under each cell
// before its label is drawn is alike.
class TCellRepeater {
public:
    TCellRepeater(const TLabelDocument& d, bool enabled) : part_(d.Objects.Count(), kCommon)
    {
        if (!enabled) return;
        for (size_t i = 0; i < part_.size(); ++i) {
            const TLabelObject& o = d.Objects.At(i);
            if (ShowsRecord(o) || (firstOwn_ < i && !DrawsInAnyOrder(o))) {
                part_[i] = kOwn;
                firstOwn_ = std::min(firstOwn_, i);
            } else {
                common_ = true;
            }
        }
    }

    // Draws the cell's label, its record in context, within area: the whole cell, or the part
    // of it an edit damaged (the same part of every cell of the page).
    void Draw(Surface& s, TLabelDocument& d, int mode, int32_t n, const TRenderContext& context,
              const IntRect& cell, const IntRect& area, bool repeatable)
    {
        if (!common_ || !repeatable || cannotKeep_) {
            DrawObjectRange(s, d, mode, n, context, 0, d.Objects.Count());
            return;
        }
        if (!probed_) {
            // A surface that keeps no pixels draws each label whole, in list order.
            probed_ = true;
            if (!s.KeepArea(area)) {
                cannotKeep_ = true;
                DrawObjectRange(s, d, mode, n, context, 0, d.Objects.Count());
                return;
            }
        }
        if (firstOwn_ < part_.size()) SeparateFromOwn(s, d, mode, n, context, cell);

        TObjectPass own{part_, kOwn, true, {}};
        std::optional<Kept>& kept = kept_[size_t((cell.left & 1) | (cell.top & 1) << 1)];
        if (kept && kept->Width >= area.right - area.left && kept->Height >= area.bottom - area.top &&
            s.PutArea(*kept->Area, area)) {
            DrawObjectPass(s, d, mode, n, context, own);
            return;
        }
        // Cells of a page differ in size by a pixel at most: the common part of a whole cell
        // is drawn a pixel wider and higher, what it covers beyond the cell (the next cells'
        // pixels, or the gap) put back afterwards, so that no cell is larger than the one
        // kept. The damaged part of a cell is kept as it is: a cell whose part is larger
        // draws its own.
        const IntRect right{area.right, area.top, area.right + 1, area.bottom + 1};
        const IntRect below{area.left, area.bottom, area.right, area.bottom + 1};
        std::shared_ptr<const SurfaceArea> besideRight, besideBelow;
        if (area == cell) besideRight = s.KeepArea(right), besideBelow = s.KeepArea(below);
        const IntRect drawn = besideRight && besideBelow ? IntRect{area.left, area.top, right.right, right.bottom} : area;
        // The state the labels' own objects start from is the one the cell started with.
        s.Save();
        s.SetClipRect(drawn);
        DrawObjectPass(s, d, mode, n, context, TObjectPass{part_, kCommon, false, {}});
        if (auto pixels = s.KeepArea(drawn)) {
            kept = Kept{drawn.right - drawn.left, drawn.bottom - drawn.top, std::move(pixels)};
        }
        s.Restore();
        if (drawn.right != area.right) {
            s.PutArea(*besideRight, right);
            s.PutArea(*besideBelow, below);
        }
        DrawObjectPass(s, d, mode, n, context, own);
    }

private:
    enum : uint8_t { kCommon = 0, kOwn = 1 };
    struct Kept {
        int32_t Width, Height;
        std::shared_ptr<const SurfaceArea> Area;
    };
    // Where drawing the objects of part could reach in this cell, relative to its top-left
    // corner; everywhere is the whole of a cell that size.
    std::vector<std::optional<IntRect>> Reaches(Surface& s, TLabelDocument& d, int mode, int32_t n,
                                                const TRenderContext& context, const IntRect& cell, uint8_t part)
    {
        std::vector<std::optional<IntRect>> reach(part_.size());
        TInkSurface measure(s);
        // Room for the cells a pixel larger than this one.
        measure.FollowVisibleArea(2);
        // Measuring reports nothing: the drawing that follows does.
        TRenderContext quiet = context;
        quiet.BarCodeRefused = nullptr;
        quiet.UnknownField = nullptr;
        quiet.Pictures = nullptr;
        const IntRect whole{-kGrid, -kGrid, cell.right - cell.left + 2 * kGrid, cell.bottom - cell.top + 2 * kGrid};
        TObjectPass pass{part_, part, false, [&](size_t i) {
                             if (!measure.Known() || d.Objects.At(i).Kind() == okClipArt) {
                                 reach[i] = whole;
                             } else if (const auto& b = measure.Ink()) {
                                 reach[i] = IntRect{b->left - cell.left, b->top - cell.top, b->right - cell.left,
                                                    b->bottom - cell.top};
                             }
                             measure.Clear();
                         }};
        DrawObjectPass(measure, d, mode, n, quiet, pass);
        return reach;
    }

    // Makes each common object that an earlier object of the label's own may reach in this
    // cell one of its own, and those such an object may reach in turn.
    void SeparateFromOwn(Surface& s, TLabelDocument& d, int mode, int32_t n, const TRenderContext& context,
                         const IntRect& cell)
    {
        if (!commonReach_) commonReach_ = Reaches(s, d, mode, n, context, cell, kCommon);
        const auto own = Reaches(s, d, mode, n, context, cell, kOwn);
        // Tiles of kGrid pixels over the cell, marked where an object of its own so far may reach.
        const int32_t w = (cell.right - cell.left + 2) / kGrid + 1, h = (cell.bottom - cell.top + 2) / kGrid + 1;
        std::vector<uint8_t> marked(size_t(w) * size_t(h), 0);
        const auto tiles = [&](const IntRect& r, auto&& each) {
            const int32_t x1 = std::max(0, r.left) / kGrid, y1 = std::max(0, r.top) / kGrid;
            const int32_t x2 = std::min(w - 1, (r.right - 1) / kGrid), y2 = std::min(h - 1, (r.bottom - 1) / kGrid);
            if (r.right <= 0 || r.bottom <= 0) return false;
            for (int32_t y = y1; y <= y2; ++y) {
                for (int32_t x = x1; x <= x2; ++x) {
                    if (each(marked[size_t(y) * size_t(w) + size_t(x)])) return true;
                }
            }
            return false;
        };
        const auto mark = [&](const IntRect& r) { tiles(r, [](uint8_t& t) { t = 1; return false; }); };
        const auto touches = [&](const IntRect& r) { return tiles(r, [](uint8_t& t) { return t != 0; }); };
        bool moved = false;
        for (size_t i = firstOwn_; i < part_.size(); ++i) {
            if (part_[i] == kOwn) {
                if (own[i]) mark(*own[i]);
            } else if (const auto& r = (*commonReach_)[i]; r && touches(*r)) {
                part_[i] = kOwn;
                mark(*r);
                moved = true;
            }
        }
        if (moved) {
            kept_ = {};
            common_ = std::find(part_.begin(), part_.end(), kCommon) != part_.end();
        }
    }

    static constexpr int32_t kGrid = 8;
    std::vector<uint8_t> part_;
    size_t firstOwn_ = SIZE_MAX;
    bool common_ = false;
    bool probed_ = false, cannotKeep_ = false;
    std::optional<std::vector<std::optional<IntRect>>> commonReach_;
    // One for each parity of the cell's corner: the view mapping rounds a point halfway
    // between two pixels to the even one, so a drawing an odd number of pixels away may lie a
    // pixel apart.
    std::array<std::optional<Kept>, 4> kept_;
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
                repeater.Draw(surface, d, options.Mode, n, context, cell, drawn, repeatable);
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
        if (i >= d.Objects.Count() || ShowsRecord(d.Objects.At(i)) ||
            ShowsRecord(touched.Before[k])) {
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
    // n is local, so the number reached at the end of the page is dropped.
    int32_t n = RecordBeforePage(state, records, pageNumber, options.StartLabel);
    return ComposePageFrom(state, records, surface, page, pageNumber, options, n);
}

} // namespace tabulon
