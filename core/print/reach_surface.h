#pragma once
// A surface that draws nothing and notes, for each drawing call, a box of the pixels it could
// reach (logical coordinates, right and bottom edges excluded): the pen's width and a margin
// around shapes and lines, and for text what the surface it stands for says its ink may
// reach. What it cannot bound (text by position, text the surface cannot bound, a changed
// mapping, pictures that play their own state) reaches everywhere.
#include <algorithm>
#include <optional>

#include "core/surface/surface.h"

namespace tabulon {

class TReachSurface : public Surface {
public:
    explicit TReachSurface(Surface& measurer) : in_(measurer) {}

    // Since the last Clear: nothing, a box, or everywhere.
    bool Empty() const { return !everywhere_ && !box_; }
    bool Everywhere() const { return everywhere_; }
    const std::optional<IntRect>& Box() const { return box_; }
    void Clear()
    {
        box_.reset();
        everywhere_ = false;
    }
    // The measurer's visible area grown by grow pixels to the right and down, where the
    // renderer leaves out what cannot reach it.
    void GrowVisibleArea(int32_t grow) { grow_ = grow; }

    void SetPen(const Pen& p) override { pen_ = p; }
    void SetBrush(const Brush&) override {}
    void SetBkColor(TColorRef) override {}
    void SetBkMode(BackgroundMode) override {}
    void SetRop2(RasterOp) override {}
    void SetTextColor(TColorRef) override {}
    void SetTextAlign(uint32_t) override {}
    // Fonts are measured with: the measurer takes them, and gets its system font back as
    // every text drawing does.
    void SetFont(const LogFont& f) override { in_.SetFont(f); }
    void SetSystemFont() override { in_.SetSystemFont(); }
    void SetPolyFillMode(PolyFillMode) override {}
    void SetWindowOrg(int32_t, int32_t) override { everywhere_ = true; }
    void SetWindowExt(int32_t, int32_t) override { everywhere_ = true; }
    void SetViewportOrg(int32_t, int32_t) override { everywhere_ = true; }
    void SetViewportExt(int32_t, int32_t) override { everywhere_ = true; }

    void MoveTo(int32_t x, int32_t y) override { at_ = {x, y}; }
    void LineTo(int32_t x, int32_t y) override
    {
        NoteLine(std::min(at_.x, x), std::min(at_.y, y), std::max(at_.x, x), std::max(at_.y, y));
        at_ = {x, y};
    }
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override { NoteShape(l, t, r, b); }
    void Rectangles(std::span<const IntRect> rects) override
    {
        for (const IntRect& r : rects) NoteShape(r.left, r.top, r.right, r.bottom);
    }
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t) override { NoteShape(l, t, r, b); }
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override { NoteShape(l, t, r, b); }
    void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t, int32_t, int32_t) override { NoteShape(l, t, r, b); }
    void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t, int32_t, int32_t) override { NoteShape(l, t, r, b); }
    void Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t, int32_t, int32_t) override { NoteShape(l, t, r, b); }
    void Polygon(std::span<const IntPoint> points) override { NotePoints(points); }
    void Polyline(std::span<const IntPoint> points) override { NotePoints(points); }
    void PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t>) override { NotePoints(points); }
    void SetPixel(int32_t x, int32_t y, TColorRef) override { Note(x - 1, y - 1, x + 2, y + 2); }
    void FillRect(const IntRect& r, const Brush&) override { NoteShape(r.left, r.top, r.right, r.bottom); }
    void InvertRect(const IntRect& r) override { NoteShape(r.left, r.top, r.right, r.bottom); }

    void TextOut(int32_t, int32_t, std::string_view) override { everywhere_ = true; }
    void ExtTextOut(int32_t, int32_t, std::string_view, std::span<const int32_t>) override { everywhere_ = true; }
    int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) override
    {
        if (flags & kDtCalcRect) return in_.DrawText(text, box, flags);
        // Where the surface it stands for would put the text's ink.
        IntRect needed = box;
        const int32_t h = in_.DrawText(text, needed, flags | kDtCalcRect);
        if (const auto reach = in_.TextReach(text, box, flags)) Note(reach->left, reach->top, reach->right, reach->bottom);
        else everywhere_ = true;
        return h;
    }
    void DrawRaster(const TRasterImage&, const IntRect& dest) override { NoteShape(dest.left, dest.top, dest.right, dest.bottom); }

    std::optional<IntRect> VisibleArea() const override
    {
        std::optional<IntRect> v = in_.VisibleArea();
        if (v) v->right += grow_, v->bottom += grow_;
        return v;
    }

    // A clip narrows what is drawn, so leaving it out keeps the boxes wide enough.
    void SetClipRect(const IntRect&) override {}
    void ClearClip() override {}
    void IntersectClipRect(const IntRect&) override {}
    void Save() override { everywhere_ = true; }
    void Restore() override {}

private:
    void Note(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        const IntRect n{l, t, r, b};
        if (!box_) box_ = n;
        else box_ = IntRect{std::min(box_->left, l), std::min(box_->top, t), std::max(box_->right, r), std::max(box_->bottom, b)};
    }
    // Margin enough for the widest pen stroke around an outline, and a pixel's rounding.
    int32_t Margin() const { return std::max(pen_.width, 1) + 2; }
    void NoteShape(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        const int32_t m = Margin();
        Note(std::min(l, r) - m, std::min(t, b) - m, std::max(l, r) + m, std::max(t, b) + m);
    }
    void NoteLine(int32_t l, int32_t t, int32_t r, int32_t b) { NoteShape(l, t, r + 1, b + 1); }
    void NotePoints(std::span<const IntPoint> points)
    {
        if (points.empty()) return;
        int32_t l = points[0].x, t = points[0].y, r = l, b = t;
        for (const IntPoint& p : points) l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
        NoteLine(l, t, r, b);
    }

    Surface& in_;
    Pen pen_ = kBlackPen;
    IntPoint at_{};
    std::optional<IntRect> box_;
    bool everywhere_ = false;
    int32_t grow_ = 0;
};

} // namespace tabulon
