/*
 * Draws a bar code object along one of three paths chosen by its symbology number: own bar
 * patterns, the shapes of an added symbology, or a crossed box. DrawBarCode reads the parameters
 * and selects the black pen and brush that the first two paths fill their rectangles with. When
 * the context has a cache, symbols come from it; otherwise they are encoded on the spot for this
 * one drawing.
 */
#include "core/render/draw_barcode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/bar_pattern.h"
#include "core/barcode/symbology.h"
#include "core/barcode/zint_symbol.h"
#include "core/model/object_params.h"
#include "core/model/view_mapping.h"
#include "core/render/barcode_cache.h"
#include "core/render/barcode_merge.h"
#include "core/render/field_merge.h"
#include "core/render/text_drawing.h"

namespace tabulon {

namespace {

void DrawText(Surface& surface, const TLabelDocument& document, const RealRect& bounds,
              std::string_view text, const TObjectStyle& style, int mode)
{
    surface.SetTextAlign(kAlignLeft | kAlignTop);
    IntRect box;
    DrawTextCentered(surface, document, WorldToCanvasX(document, bounds.x1),
                     WorldToCanvasY(document, bounds.y2), text, box, style,
                     BackgroundMode::Transparent, mode);
}

void DrawOwnSymbol(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                   const TBarCodeParams& params, const TObjectStyle& style, int mode,
                   const TRenderContext& context)
{
    const uint8_t symbology = object.Rec.Symbology;
    const RealRect bounds = object.Rec.Bounds.Value();
    // The placed symbol points into the cache and lasts until its next call, so bars and text are
    // both drawn before returning.
    if (context.BarCodes) {
        const TPlacedOwnSymbol placed =
            context.BarCodes->Own(symbology, object.Data, params, document, bounds.x1, bounds.y1);
        if (!placed.Bars.empty()) surface.Rectangles(placed.Bars);
        if (params.PrintDigits == 1) DrawText(surface, document, bounds, placed.Symbol.Text.View(), style, mode);
        return;
    }
    TOwnSymbol symbol;
    EncodeOwnSymbol(symbology, params, symbol);
    DrawBarPattern(surface, document, bounds.x1, bounds.y1, symbol.Pattern);
    if (params.PrintDigits == 1) DrawText(surface, document, bounds, symbol.Text.View(), style, mode);
}

// A box the size of the object with its diagonals, for a symbology this program does not
// know (a layout from a newer version, or a damaged byte).
void DrawUnknownSymbol(Surface& surface, const TLabelDocument& document, const RealRect& bounds,
                       const TObjectStyle& style, int mode)
{
    RealRect r = bounds;
    // A side shorter than 100 world units is replaced: a width of 40 becomes 1000 from x1, and a
    // height of 40 becomes 500 with y2 held in place. The absolute difference lets a box with
    // swapped corners keep its size.
    if (std::fabs(r.x2 - r.x1) < 100) r.x2 = r.x1 + 1000;
    if (std::fabs(r.y2 - r.y1) < 100) r.y1 = r.y2 - 500;
    const int32_t l = WorldToCanvasX(document, r.x1), t = WorldToCanvasY(document, r.y1);
    const int32_t rt = WorldToCanvasX(document, r.x2), b = WorldToCanvasY(document, r.y2);
    // DrawBarCode has left a black brush selected, which would fill the box and hide its
    // diagonals.
    surface.SetBrush(kHollowBrush);
    surface.Rectangle(l, t, rt, b);
    surface.MoveTo(l, t);
    surface.LineTo(rt, b);
    surface.MoveTo(rt, t);
    surface.LineTo(l, b);
    IntRect box;
    // The mapped corners may come in either order, so min and max find the left and bottom edges
    // on the canvas.
    DrawTextAt(surface, document, std::min(l, rt) + 5, std::max(t, b) - 5, "unknown bar code",
               box, style, BackgroundMode::Opaque, mode);
}

void DrawAddedSymbol(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                     const TBarCodeParams& params, const TObjectStyle& style, int mode,
                     const TRenderContext& context)
{
    // Only printing puts in the record's values; in other modes the symbol encodes the data as
    // typed, braces included.
    const std::string data =
        mode == kModePrint ? MergeBarCodeData(BarCodeData(params), document.Objects, context.Records)
                           : std::string(BarCodeData(params));
    // DrawBarCode has checked the typed data, but merging can empty it: "{1}" with a blank first
    // field leaves nothing.
    if (data.empty()) return;
    const bool utf8 = mode == kModePrint && MergesAsUtf8(context.Records);
    // Holds the result when there is no cache. Both branches below yield an existing object, so
    // the reference binds to it without a copy.
    TSymbolEncoding local;
    const TSymbolEncoding& encoded =
        context.BarCodes ? context.BarCodes->Added(object.Rec.Symbology, object.Data, data, params, document.Zoom, utf8)
                         : (local = EncodeAddedSymbol(object.Rec.Symbology, data, params, document.Zoom, utf8));
    if (!encoded.Ok()) {
        // This comes after the lookup, so a refusal found in the cache is reported again for each
        // record that meets it.
        if (context.BarCodeRefused) context.BarCodeRefused(context.Record, encoded.Error);
        return;
    }
    const RealRect bounds = object.Rec.Bounds.Value();
    const TEncodedSymbol& s = encoded.Symbol;
    // Standing on y1 like the own bars: the symbol's top lies its height above.
    const double x0 = bounds.x1, y0 = bounds.y1 - s.Height;
    const auto X = [&](double x) { return WorldToCanvasX(document, x0 + x); };
    const auto Y = [&](double y) { return WorldToCanvasY(document, y0 + y); };

    std::vector<IntRect> rects;
    rects.reserve(s.Rects.size());
    // Both edges are mapped, not the size: a width rounded by itself could open gaps between
    // neighbours.
    for (const auto& r : s.Rects) rects.push_back({X(r.x), Y(r.y), X(r.x + r.width), Y(r.y + r.height)});
    surface.Rectangles(rects);

    for (const auto& h : s.Hexagons) {
        std::array<IntPoint, 6> p;
        for (int i = 0; i < 6; ++i) {
            // Without rotation the corners lie at 30, 90, 150, 210, 270 and 330 degrees, so two
            // sides stand upright. Half the diameter is the distance from centre to corner.
            const double a = (h.rotation + 30.0 + 60.0 * i) * std::numbers::pi / 180.0;
            p[size_t(i)] = {X(h.x + h.diameter / 2 * std::cos(a)), Y(h.y + h.diameter / 2 * std::sin(a))};
        }
        surface.Polygon(p);
    }
    for (const auto& c : s.Circles) {
        // Circles are painted in list order, so a white one after a larger black one leaves a
        // ring. The pen changes along with the brush, or a white circle would get a black outline.
        surface.SetBrush(c.background ? kWhiteBrush : kBlackBrush);
        surface.SetPen(c.background ? kWhitePen : kBlackPen);
        const double r = c.diameter / 2;
        surface.Ellipse(X(c.x - r), Y(c.y - r), X(c.x + r), Y(c.y + r));
    }
    if (params.PrintDigits == 1 && !s.Text.empty()) {
        DrawText(surface, document, bounds, s.Text, style, mode);
    }
}

} // namespace

void DrawBarCode(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 const TObjectStyle& style, int mode, const TRenderContext& context)
{
    const TBarCodeParams params = ReadBarCodeParams(object.Data);
    // Tested before the symbology, so an unknown number with empty data draws no crossed box
    // either.
    if (BarCodeData(params).empty()) return;
    const uint8_t symbology = object.Rec.Symbology;

    surface.SetPen(kBlackPen);
    surface.SetBrush(kBlackBrush);
    if (symbology < kSymbologyCount) {
        DrawOwnSymbol(surface, document, object, params, style, mode, context);
    } else if (FindAddedSymbology(symbology)) {
        DrawAddedSymbol(surface, document, object, params, style, mode, context);
    } else {
        DrawUnknownSymbol(surface, document, object.Rec.Bounds.Value(), style, mode);
    }
}

} // namespace tabulon
