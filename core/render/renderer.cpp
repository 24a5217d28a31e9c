#include "core/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "core/render/draw_barcode.h"
#include "core/model/view_mapping.h"
#include "core/render/clip_art_drawing.h"
#include "core/render/close_up.h"
#include "core/render/curve_drawing.h"
#include "core/render/db_field_object.h"
#include "core/render/field_merge.h"
#include "core/model/serial_text.h"
#include "core/render/text_drawing.h"

namespace tabulon {

namespace {

IntPoint CanvasPoint(const TLabelDocument& d, const TLabelObject& o, size_t i)
{
    const TPoint2 p = o.Point(i);
    return {WorldToCanvasX(d, p.x), WorldToCanvasY(d, p.y)};
}

// The text of a byte block: up to its terminator, or the whole block when it has none.
std::string_view BlockText(const TLabelObject& o)
{
    const char* p = reinterpret_cast<const char*>(o.Data.data());
    const auto end = std::find(p, p + o.Data.size(), '\0');
    return {p, size_t(end - p)};
}

// An object whose style index is not in the list (a damaged file) is drawn in the start-up
// style rather than read past the list.
const TObjectStyle& StyleOf(const TLabelDocument& d, const TLabelObject& o,
                            std::optional<TObjectStyle>& fallback)
{
    const int32_t i = o.Rec.StyleIndex;
    if (i >= 0 && size_t(i) < d.StyleList.size()) return d.StyleList[size_t(i)];
    // The caller owns the optional, so the returned reference stays valid after this call and one
    // start-up style serves the whole pass.
    if (!fallback) fallback = StartupStyle();
    return *fallback;
}

struct Box {
    int32_t L, T, R, B;
};

// Whether a shape or a line drawn with the style can put ink in the visible area: its box
// or its points, widened by its pen. Other kinds (texts, fields, bar codes, pictures, curves)
// are always drawn: their ink reaches past their boxes, and drawing them reports what it
// finds.
bool MayReach(const TLabelDocument& d, const TLabelObject& o, const Box& b, const TObjectStyle& style,
              int mode, const IntRect& visible)
{
    int32_t l, t, r, bottom;
    switch (o.Kind()) {
    case okSquare: case okRectangle: case okRoundRect: case okCircle: case okEllipse:
        l = std::min(b.L, b.R), r = std::max(b.L, b.R), t = std::min(b.T, b.B), bottom = std::max(b.T, b.B);
        break;
    case okFreehand: case okHVLine: case okLine: case okPolygon: {
        const size_t n = PointCount(o);
        if (n == 0) return true;
        const IntPoint first = CanvasPoint(d, o, 0);
        l = r = first.x;
        t = bottom = first.y;
        for (size_t i = 1; i < n; ++i) {
            const IntPoint p = CanvasPoint(d, o, i);
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), bottom = std::max(bottom, p.y);
        }
        break;
    }
    default: return true;
    }
    const double pen = std::max(0, style.PenWidth) * DeviceScale(d, mode);
    const double margin = pen + 3;
    return l - margin < visible.right && r + margin > visible.left && t - margin < visible.bottom &&
           bottom + margin > visible.top;
}

void DrawPolyline(Surface& s, const TLabelDocument& d, const TLabelObject& o)
{
    const size_t n = PointCount(o);
    if (n == 0) return;
    const IntPoint first = CanvasPoint(d, o, 0);
    s.MoveTo(first.x, first.y);
    for (size_t i = 1; i < n; ++i) {
        const IntPoint p = CanvasPoint(d, o, i);
        s.LineTo(p.x, p.y);
    }
}

void DrawLineObject(Surface& s, const TLabelDocument& d, const TLabelObject& o)
{
    if (PointCount(o) < 2) return;
    const IntPoint a = CanvasPoint(d, o, 0), b = CanvasPoint(d, o, 1);
    s.MoveTo(a.x, a.y);
    s.LineTo(b.x, b.y);
}

void DrawCurveObject(Surface& s, const TLabelDocument& d, const TLabelObject& o)
{
    if (PointCount(o) < 3) return;
    DrawCurve(s, CanvasPoint(d, o, 0), CanvasPoint(d, o, 1), CanvasPoint(d, o, 2),
              o.Kind() == okParabola);
}

void DrawPolygonObject(Surface& s, const TLabelDocument& d, const TLabelObject& o)
{
    // The point table holds as many points as the polygon tool makes.
    std::array<IntPoint, kMaxPolyPoints> table;
    // Points beyond the table are dropped; only the first n entries are filled, and just those are
    // handed on.
    const size_t n = std::min<size_t>(PointCount(o), table.size());
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) table[i] = CanvasPoint(d, o, i);
    s.Polygon(std::span<const IntPoint>(table.data(), n));
}

// The room a text marked to shrink to fit has across: from its left edge to the label's right
// edge, and for a database field no further than its box; 0 for one not marked or where the
// label is not known.
int32_t FitWidth(const TLabelDocument& d, const TLabelObject& o, const Box& b, const TRenderContext& context)
{
    if (!(o.Rec.Flags & kShrinkToFitFlag) || !(context.LabelWidth > 0)) return 0;
    int32_t right = WorldToCanvasX(d, context.LabelWidth);
    if (o.Kind() == okDBField) right = std::min(right, std::max(b.L, b.R));
    return std::max(right - b.L, 1);
}

void DrawTextObject(Surface& s, TLabelDocument& d, TLabelObject& o, const TObjectStyle& style,
                    const Box& b, std::string_view text, int mode, const TRenderContext& context)
{
    IntRect drawn;
    DrawTextFitted(s, d, b.L, b.B, text, drawn, style, BackgroundMode::Transparent, mode, FitWidth(d, o, b, context));
    UpdateTextBounds(d, o, drawn);
}

// On the canvas a database field shows its frame and its name; the database window shows
// nothing of it.
void DrawDbFieldObject(Surface& s, const TLabelDocument& d, const TLabelObject& o,
                       const TObjectStyle& style, const Box& b, int fieldNumber, int mode,
                       const TRenderContext& context)
{
    if (mode == kModeCanvas) {
        s.MoveTo(b.L, b.B);
        s.LineTo(b.R, b.B);
        s.LineTo(b.R, b.T);
        s.LineTo(b.L, b.T);
        s.LineTo(b.L, b.B);
        const std::string name = ReadDbFieldParams(o.Data).Name.Text();
        IntRect drawn;
        DrawTextAt(s, d, b.L + 5, b.B, name, drawn, style, BackgroundMode::Transparent, mode);
    } else if (mode == kModePrint) {
        DrawDbFieldValue(s, d, b.L, b.B, style, fieldNumber, context.Records, mode, FitWidth(d, o, b, context));
    }
}

} // namespace

void UpdateTextBounds(const TLabelDocument& d, TLabelObject& o, const IntRect& box)
{
    RealRect r = o.Rec.Bounds.Value();
    // Mapping 0 and subtracting cancels the view's origin, leaving a length, and fabs makes it
    // independent of the axis direction. At 10 world units per pixel, a box 40 pixels wide with x1
    // = 100 gives x2 = 500.
    r.x2 = r.x1 + std::fabs(CanvasToWorldX(d, box.right - box.left) - CanvasToWorldX(d, 0));
    r.y1 = r.y2 - std::fabs(CanvasToWorldY(d, box.bottom - box.top) - CanvasToWorldY(d, 0));
    o.Rec.Bounds.Assign(r);
}

void DrawObjects(Surface& surface, TLabelDocument& d, int mode, int32_t serialCounter,
                 const TRenderContext& context)
{
    DrawObjectRange(surface, d, mode, serialCounter, context, 0, d.Objects.Count());
}

bool DrawsAlikeOnEveryLabel(const TLabelObject& o)
{
    switch (o.Kind()) {
    case okDBField:
    case okSerialText: return false;
    case okBarCode: return ReadBarCodeParams(o.Data).Data.Text().find('{') == std::string::npos;
    // A text naming fields in braces shows each label's record.
    case okText: return BlockText(o).find('{') == std::string_view::npos;
    default: return true;
    }
}

size_t LabelIndependentPrefix(const TLabelDocument& d)
{
    size_t n = 0;
    for (const auto& item : d.Objects) {
        if (!DrawsAlikeOnEveryLabel(*item)) return n;
        ++n;
    }
    return n;
}

bool PrefixHatches(const TLabelDocument& d, size_t count)
{
    std::optional<TObjectStyle> fallback;
    for (size_t i = 0; i < count && i < d.Objects.Count(); ++i) {
        if (StyleOf(d, d.Objects.At(i), fallback).HatchStyle >= 1) return true;
    }
    return false;
}

void DrawObjectRange(Surface& surface, TLabelDocument& d, int mode, int32_t serialCounter,
                     const TRenderContext& context, size_t first, size_t last)
{
    surface.SetRop2(RasterOp::CopyPen);
    TSerialTextParams localSerialForm;
    TSerialTextParams& serialForm = context.SerialForm ? *context.SerialForm : localSerialForm;
    std::optional<TObjectStyle> fallbackStyle;
    int fieldNumber = -1;

    last = std::min(last, d.Objects.Count());
    // A picture's clip: shapes and lines wholly outside it are left out (a label's cell on a
    // page, a canvas zoomed beyond its window).
    const std::optional<IntRect> visible = surface.VisibleArea();
    // Marked fields move up per record, so they are never part of the labels' common part;
    // the shifts are worked out when the first field comes (the common part has none).
    std::optional<std::vector<double>> closeUp;
    for (size_t i = first; i < last; ++i) {
        TLabelObject& o = d.Objects.At(i);
        const TObjectStyle& style = StyleOf(d, o, fallbackStyle);
        RealRect w = o.Rec.Bounds.Value();
        if (mode == kModePrint && o.Kind() == okDBField) {
            if (!closeUp) closeUp = CloseUpShifts(d, context.Records);
            if (!closeUp->empty() && (*closeUp)[i] != 0) {
                w.y1 -= (*closeUp)[i];
                w.y2 -= (*closeUp)[i];
            }
        }
        const Box b{WorldToCanvasX(d, w.x1), WorldToCanvasY(d, w.y1), WorldToCanvasX(d, w.x2),
                    WorldToCanvasY(d, w.y2)};
        if (visible && !MayReach(d, o, b, style, mode, *visible)) {
            // What selecting the style leaves behind stays, as if it had been drawn.
            SelectStyleBackground(surface, style);
            continue;
        }
        const PenBrush used = SelectStylePenBrush(surface, style, d, mode);

        switch (o.Kind()) {
        case okFreehand: DrawPolyline(surface, d, o); break;
        case okHVLine:
        case okLine: DrawLineObject(surface, d, o); break;
        case okSquare:
        case okRectangle: surface.Rectangle(b.L, b.T, b.R, b.B); break;
        case okRoundRect:
            surface.RoundRect(b.L, b.T, b.R, b.B, context.RoundCornerX, context.RoundCornerY);
            break;
        case okClipArt:
            DrawClipArt(surface, d, o, b.L, b.T, std::abs(b.R - b.L),
                        std::abs(std::abs(b.B) - std::abs(b.T)), context.Pictures);
            break;
        case okCircle:
        case okEllipse: surface.Ellipse(b.L, b.T, b.R, b.B); break;
        case okText:
            if (mode == kModePrint) {
                // Its "{FIELD}"s show the label's record; the design window shows them as typed.
                const std::string text =
                    MergeFields(BlockText(o), d.Objects, context.Records, {true, context.UnknownField});
                DrawTextObject(surface, d, o, style, b, text, mode, context);
            } else {
                DrawTextObject(surface, d, o, style, b, BlockText(o), mode, context);
            }
            break;
        case okBarCode: DrawBarCode(surface, d, o, style, mode, context); break;
        case okSerialText: {
            serialForm = ReadSerialTextParams(o.Data);
            const std::string text = FormatSerialText(serialForm, serialCounter);
            DrawTextObject(surface, d, o, style, b, text, mode, context);
            break;
        }
        case okArc:
        case okParabola: DrawCurveObject(surface, d, o); break;
        case okFieldLayoutName:
        case okRecordFileName: break;
        case okPolygon: DrawPolygonObject(surface, d, o); break;
        case okDBField:
            ++fieldNumber;
            DrawDbFieldObject(surface, d, o, style, b, fieldNumber, mode, context);
            break;
        default: surface.Rectangle(b.L, b.T, b.R, b.B); break;
        }
        RestorePenBrush(surface, used);
    }
    if (context.Pictures) UnloadImageLibrary(*context.Pictures);
}

} // namespace tabulon
