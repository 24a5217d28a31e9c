/*
 * Decorates another Surface: state and drawing calls go straight to the wrapped one, and the calls
 * that fill an area also widen one running box through Note. Rectangles, rounded rectangles,
 * ellipses, polygons, fills, rasters and drawn text boxes count; lines, arcs, pies, chords,
 * polylines, single pixels, inversions and TextOut leave the box alone. The caller draws through
 * this object first, then asks Empty and, if something was noted, Extent. Nothing resets the box,
 * so each measurement needs a fresh instance.
 */
#pragma once
// A surface that passes every call on and notes the box of what was drawn, so a tool learns
// how much room a bar code took.
#include <algorithm>

#include "core/surface/surface.h"

namespace tabulon {

class TExtentSurface : public Surface {
public:
    // Holds only a reference, so the wrapped surface must outlive this object.
    explicit TExtentSurface(Surface& inner) : in_(inner) {}

    // Ask this before Extent: until the first noted call the box holds just its initial value. A
    // noted shape of zero size also ends the empty state.
    bool Empty() const { return empty_; }
    // Device pixels, right and bottom edges excluded.
    IntRect Extent() const { return box_; }

    void SetPen(const Pen& p) override { in_.SetPen(p); }
    void SetBrush(const Brush& b) override { in_.SetBrush(b); }
    void SetBkColor(TColorRef c) override { in_.SetBkColor(c); }
    void SetBkMode(BackgroundMode m) override { in_.SetBkMode(m); }
    void SetRop2(RasterOp op) override { in_.SetRop2(op); }
    void SetTextColor(TColorRef c) override { in_.SetTextColor(c); }
    void SetTextAlign(uint32_t a) override { in_.SetTextAlign(a); }
    void SetFont(const LogFont& f) override { in_.SetFont(f); }
    void SetSystemFont() override { in_.SetSystemFont(); }
    void SetPolyFillMode(PolyFillMode m) override { in_.SetPolyFillMode(m); }
    void SetHatchOrigin(int32_t x, int32_t y) override { in_.SetHatchOrigin(x, y); }
    // Origins and extents are not applied to the noted box, which keeps the coordinates exactly as
    // the drawing calls pass them.
    void SetWindowOrg(int32_t x, int32_t y) override { in_.SetWindowOrg(x, y); }
    void SetWindowExt(int32_t w, int32_t h) override { in_.SetWindowExt(w, h); }
    void SetViewportOrg(int32_t x, int32_t y) override { in_.SetViewportOrg(x, y); }
    void SetViewportExt(int32_t w, int32_t h) override { in_.SetViewportExt(w, h); }
    void MoveTo(int32_t x, int32_t y) override { in_.MoveTo(x, y); }
    void LineTo(int32_t x, int32_t y) override { in_.LineTo(x, y); }
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        Note(l, t, r, b);
        in_.Rectangle(l, t, r, b);
    }
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) override
    {
        Note(l, t, r, b);
        in_.RoundRect(l, t, r, b, w, h);
    }
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override
    {
        Note(l, t, r, b);
        in_.Ellipse(l, t, r, b);
    }
    void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        in_.Arc(l, t, r, b, x1, y1, x2, y2);
    }
    void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        in_.Pie(l, t, r, b, x1, y1, x2, y2);
    }
    void Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        in_.Chord(l, t, r, b, x1, y1, x2, y2);
    }
    void Polygon(std::span<const IntPoint> points) override
    {
        // A vertex covers one pixel, hence the +1 for the excluded right and bottom edges: points
        // (2,3) and (10,7) give 2,3,11,8. An empty span notes nothing.
        for (const IntPoint& p : points) Note(p.x, p.y, p.x + 1, p.y + 1);
        in_.Polygon(points);
    }
    void Polyline(std::span<const IntPoint> points) override { in_.Polyline(points); }
    void PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t> counts) override
    {
        for (const IntPoint& p : points) Note(p.x, p.y, p.x + 1, p.y + 1);
        in_.PolyPolygon(points, counts);
    }
    void SetPixel(int32_t x, int32_t y, TColorRef c) override { in_.SetPixel(x, y, c); }
    void FillRect(const IntRect& r, const Brush& b) override
    {
        Note(r.left, r.top, r.right, r.bottom);
        in_.FillRect(r, b);
    }
    void InvertRect(const IntRect& r) override { in_.InvertRect(r); }
    void TextOut(int32_t x, int32_t y, std::string_view t) override { in_.TextOut(x, y, t); }
    void ExtTextOut(int32_t x, int32_t y, std::string_view t, std::span<const int32_t> a) override
    {
        in_.ExtTextOut(x, y, t, a);
    }
    int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) override
    {
        // The inner call comes first because it may change box, and the values it leaves there are
        // the ones noted. With kDtCalcRect the text is only measured, so it must not widen the
        // extent.
        const int32_t h = in_.DrawText(text, box, flags);
        if (!(flags & kDtCalcRect)) Note(box.left, box.top, box.right, box.bottom);
        return h;
    }
    void DrawRaster(const TRasterImage& image, const IntRect& dest) override
    {
        Note(dest.left, dest.top, dest.right, dest.bottom);
        in_.DrawRaster(image, dest);
    }
    // Clipping does not trim the noted box: a shape counts in full even where the clip hides it.
    void SetClipRect(const IntRect& r) override { in_.SetClipRect(r); }
    void ClearClip() override { in_.ClearClip(); }
    void IntersectClipRect(const IntRect& r) override { in_.IntersectClipRect(r); }
    void Save() override { in_.Save(); }
    void Restore() override { in_.Restore(); }

private:
    void Note(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        // Corners may come in either order, as with a mirrored raster: l=30, r=10 is noted as 10
        // to 30.
        const IntRect n{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
        // The first box replaces the initial value instead of joining it, which would otherwise
        // stretch the extent towards coordinates nobody drew at.
        if (empty_) {
            box_ = n;
            empty_ = false;
        } else {
            // Union with the earlier box: 10,10,30,20 joined by 25,5,40,15 becomes 10,5,40,20.
            box_ = {std::min(box_.left, n.left), std::min(box_.top, n.top), std::max(box_.right, n.right),
                    std::max(box_.bottom, n.bottom)};
        }
    }

    Surface& in_;
    bool empty_ = true;
    IntRect box_;
};

} // namespace tabulon
