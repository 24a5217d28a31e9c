#pragma once
// A surface that draws nothing and notes where drawing would put ink: around every figure
// its pen's width and a few pixels more, around text what the real surface says its glyphs
// may reach (else a whole em), so the box it gives holds every pixel the same calls change on
// the real surface. Texts are measured by the real surface (its fonts and metrics), whose
// state is put back afterwards. Where it cannot tell (a mapping, turned text, text placed by
// its current position, pixels kept and put), the box is unknown. The design windows ask it
// where an edit's objects were and are; the page composition where each object of a label
// may reach.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/surface/surface.h"

namespace tabulon {

class TInkSurface : public Surface {
public:
    explicit TInkSurface(Surface& measure) : measure_(measure) { measure_.Save(); }
    ~TInkSurface() override { measure_.Restore(); }
    TInkSurface(const TInkSurface&) = delete;
    TInkSurface& operator=(const TInkSurface&) = delete;

    // False once a call came whose ink cannot be told.
    bool Known() const { return known_; }
    // The box of all ink noted (right and bottom edges excluded); none when nothing was drawn.
    const std::optional<IntRect>& Ink() const { return ink_; }
    // Starts again with nothing noted, as known.
    void Clear()
    {
        ink_.reset();
        known_ = true;
    }
    // The real surface's visible area, grown by grow pixels to the right and down, is where
    // the renderer leaves out what cannot reach it; without this call nothing is left out.
    void FollowVisibleArea(int32_t grow)
    {
        followVisible_ = true;
        grow_ = grow;
    }
    std::optional<IntRect> VisibleArea() const override
    {
        if (!followVisible_) return std::nullopt;
        std::optional<IntRect> v = measure_.VisibleArea();
        if (v) v->right += grow_, v->bottom += grow_;
        return v;
    }
    // Notes a box of the caller's own, as drawing there would.
    void Note(const IntRect& r, int32_t margin) { Add(r.left, r.top, r.right, r.bottom, margin); }

    void SetPen(const Pen& p) override { pen_ = p; }
    void SetBrush(const Brush&) override {}
    void SetBkColor(TColorRef) override {}
    void SetBkMode(BackgroundMode) override {}
    void SetRop2(RasterOp) override {}
    void SetTextColor(TColorRef) override {}
    void SetTextAlign(uint32_t) override {}
    void SetFont(const LogFont& f) override
    {
        font_ = f;
        measure_.SetFont(f);
    }
    void SetSystemFont() override
    {
        font_.reset();
        measure_.SetSystemFont();
    }
    void SetPolyFillMode(PolyFillMode) override {}
    void SetWindowOrg(int32_t, int32_t) override { known_ = false; }
    void SetWindowExt(int32_t, int32_t) override { known_ = false; }
    void SetViewportOrg(int32_t, int32_t) override { known_ = false; }
    void SetViewportExt(int32_t, int32_t) override { known_ = false; }

    void MoveTo(int32_t x, int32_t y) override { at_ = {x, y}; }
    void LineTo(int32_t x, int32_t y) override
    {
        Add(at_.x, at_.y, x, y, PenMargin());
        at_ = {x, y};
    }
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override { Add(l, t, r, b, PenMargin()); }
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t) override
    {
        Add(l, t, r, b, PenMargin());
    }
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override { Add(l, t, r, b, PenMargin()); }
    void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t, int32_t, int32_t) override
    {
        Add(l, t, r, b, PenMargin());
    }
    void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t, int32_t, int32_t) override
    {
        Add(l, t, r, b, PenMargin());
    }
    void Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t, int32_t, int32_t, int32_t) override
    {
        Add(l, t, r, b, PenMargin());
    }
    void Polygon(std::span<const IntPoint> points) override { AddPoints(points); }
    void Polyline(std::span<const IntPoint> points) override { AddPoints(points); }
    void PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t>) override { AddPoints(points); }
    void SetPixel(int32_t x, int32_t y, TColorRef) override { Add(x, y, x + 1, y + 1, 1); }
    void FillRect(const IntRect& r, const Brush&) override { Add(r.left, r.top, r.right, r.bottom, 1); }
    void InvertRect(const IntRect& r) override { Add(r.left, r.top, r.right, r.bottom, 1); }

    void TextOut(int32_t, int32_t, std::string_view) override { known_ = false; }
    void ExtTextOut(int32_t, int32_t, std::string_view, std::span<const int32_t>) override { known_ = false; }
    int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) override
    {
        if (flags & kDtCalcRect) return measure_.DrawText(text, box, flags);
        if (font_ && font_->Escapement != 0) known_ = false;
        IntRect measured = box;
        const int32_t height = measure_.DrawText(text, measured, flags | kDtCalcRect);
        if (const auto reach = measure_.TextReach(text, box, flags)) {
            Add(reach->left, reach->top, reach->right - 1, reach->bottom - 1, 0);
            return height;
        }
        // Centred and right-aligned lines lie anywhere across the box given.
        const IntRect area{std::min(box.left, measured.left), std::min(box.top, measured.top),
                           std::max(box.right, measured.right), std::max(box.bottom, measured.bottom)};
        Add(area.left, area.top, area.right, area.bottom, TextMargin(height));
        return height;
    }
    void DrawRaster(const TRasterImage&, const IntRect& dest) override
    {
        Add(dest.left, dest.top, dest.right, dest.bottom, 2);
    }
    std::shared_ptr<const SurfaceArea> KeepArea(const IntRect&) override
    {
        known_ = false;
        return nullptr;
    }
    bool PutArea(const SurfaceArea&, const IntRect&) override
    {
        known_ = false;
        return false;
    }

    // A clip only takes ink away.
    void SetClipRect(const IntRect&) override {}
    void ClearClip() override {}
    void IntersectClipRect(const IntRect&) override {}
    void Save() override
    {
        saved_.push_back({pen_, font_});
        measure_.Save();
    }
    void Restore() override
    {
        if (saved_.empty()) return;
        pen_ = saved_.back().pen;
        font_ = saved_.back().font;
        saved_.pop_back();
        measure_.Restore();
    }

private:
    int32_t PenMargin() const { return std::max(0, pen_.width) + 3; }
    // Glyphs reach past their advances and cells (italics, accents, swashes): an em each way.
    int32_t TextMargin(int32_t lineHeight) const
    {
        const int32_t em = font_ ? std::max(std::abs(int32_t(font_->Height)), std::abs(int32_t(font_->Width)) * 2) : 0;
        return std::max(em, lineHeight) + 3;
    }
    void AddPoints(std::span<const IntPoint> points)
    {
        for (const IntPoint& p : points) Add(p.x, p.y, p.x, p.y, PenMargin());
    }
    void Add(int32_t l, int32_t t, int32_t r, int32_t b, int32_t margin)
    {
        // Far-off coordinates of a damaged file must not wrap around.
        const auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
        const IntRect n{clamp(int64_t(std::min(l, r)) - margin), clamp(int64_t(std::min(t, b)) - margin),
                        clamp(int64_t(std::max(l, r)) + margin + 1), clamp(int64_t(std::max(t, b)) + margin + 1)};
        ink_ = ink_ ? IntRect{std::min(ink_->left, n.left), std::min(ink_->top, n.top), std::max(ink_->right, n.right),
                              std::max(ink_->bottom, n.bottom)}
                    : n;
    }

    struct Saved {
        Pen pen;
        std::optional<LogFont> font;
    };
    Surface& measure_;
    Pen pen_ = kBlackPen;
    std::optional<LogFont> font_;
    std::vector<Saved> saved_;
    IntPoint at_;
    std::optional<IntRect> ink_;
    bool known_ = true;
    bool followVisible_ = false;
    int32_t grow_ = 0;
};

} // namespace tabulon
