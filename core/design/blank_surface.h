/*
 * Lets drawing code run without a picture: a call is accepted, has no effect and leaves nothing
 * behind. Callers therefore need no test for a missing canvas, and one instance can serve several
 * of them in turn.
 */
#pragma once
// A surface that draws nothing and measures every text as empty: what the tools draw on while
// the canvas has no picture yet.
#include "core/surface/surface.h"

namespace tabulon {

// The class has no fields, so no call can influence a later one. If Surface gains another pure
// virtual method, an empty override has to be added here, or the class can no longer be
// instantiated.
class TBlankSurface : public Surface {
public:
    void SetPen(const Pen&) override {}
    void SetBrush(const Brush&) override {}
    void SetBkColor(TColorRef) override {}
    void SetBkMode(BackgroundMode) override {}
    void SetRop2(RasterOp) override {}
    void SetTextColor(TColorRef) override {}
    void SetTextAlign(uint32_t) override {}
    void SetFont(const LogFont&) override {}
    void SetSystemFont() override {}
    void SetPolyFillMode(PolyFillMode) override {}
    // Origins and extents are dropped, zero extents included, so no coordinate mapping is worked
    // out here.
    void SetWindowOrg(int32_t, int32_t) override {}
    void SetWindowExt(int32_t, int32_t) override {}
    void SetViewportOrg(int32_t, int32_t) override {}
    void SetViewportExt(int32_t, int32_t) override {}
    void MoveTo(int32_t, int32_t) override {}
    void LineTo(int32_t, int32_t) override {}
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void Pie(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void Chord(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void Polygon(std::span<const IntPoint>) override {}
    void Polyline(std::span<const IntPoint>) override {}
    void PolyPolygon(std::span<const IntPoint>, std::span<const int32_t>) override {}
    void SetPixel(int32_t, int32_t, TColorRef) override {}
    void FillRect(const IntRect&, const Brush&) override {}
    void InvertRect(const IntRect&) override {}
    void TextOut(int32_t, int32_t, std::string_view) override {}
    void ExtTextOut(int32_t, int32_t, std::string_view, std::span<const int32_t>) override {}
    // The rectangle comes by reference but is left as it was passed, and the result is 0. Code
    // that sizes something from either must cope with that, for example by not dividing by the
    // height.
    int32_t DrawText(std::string_view, IntRect&, uint32_t) override { return 0; }
    void SetClipRect(const IntRect&) override {}
    void ClearClip() override {}
    void IntersectClipRect(const IntRect&) override {}
    // No depth is counted, so a Restore without its Save does nothing.
    void Save() override {}
    void Restore() override {}
};


} // namespace tabulon
