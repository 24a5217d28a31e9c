#pragma once
// A drawing surface for the core's tests: logs every call as a line of text and measures
// text with fixed metrics, so the logic of the renderer and the tools is checked without a
// display.
//
// Metrics: every character is |font width| pixels wide (|height| / 2 when the width is 0);
// a line is |font height| pixels high. Word breaking splits at blanks.
#include <string>
#include <vector>

#include "core/surface/surface.h"
#include "core/surface/window_mapping.h"

namespace tabulon {

class RecordingSurface : public Surface {
public:
    std::vector<std::string> log;
    Pen pen = kBlackPen;
    Brush brush = kWhiteBrush;
    LogFont font;
    TColorRef textColor = 0;
    TColorRef bkColor = RGB(255, 255, 255);
    BackgroundMode bkMode = BackgroundMode::Opaque;
    RasterOp rop = RasterOp::CopyPen;
    PolyFillMode polyFillMode = PolyFillMode::Alternate;
    // The mapping as set; calls are logged in logical coordinates.
    WindowMapping mapping;
    // Every picture DrawRaster was given, in order.
    std::vector<TRasterImage> rasters;

    // Only the lines that start with prefix (e.g. "Rectangle").
    std::vector<std::string> Calls(const std::string& prefix) const;

    void SetPen(const Pen& p) override;
    void SetBrush(const Brush& b) override;
    void SetBkColor(TColorRef c) override;
    void SetBkMode(BackgroundMode m) override;
    void SetRop2(RasterOp op) override;
    void SetTextColor(TColorRef c) override;
    void SetTextAlign(uint32_t align) override;
    void SetFont(const LogFont& f) override;
    void SetSystemFont() override;
    void SetPolyFillMode(PolyFillMode mode) override;
    void SetWindowOrg(int32_t x, int32_t y) override;
    void SetWindowExt(int32_t width, int32_t height) override;
    void SetViewportOrg(int32_t x, int32_t y) override;
    void SetViewportExt(int32_t width, int32_t height) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    // Logs "Rectangles N", then each rectangle as Rectangle does.
    void Rectangles(std::span<const IntRect> rects) override;
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) override;
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polygon(std::span<const IntPoint> points) override;
    void Polyline(std::span<const IntPoint> points) override;
    void PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t> counts) override;
    void SetPixel(int32_t x, int32_t y, TColorRef color) override;
    void FillRect(const IntRect& rect, const Brush& brush) override;
    void InvertRect(const IntRect& rect) override;
    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    void ExtTextOut(int32_t x, int32_t y, std::string_view text, std::span<const int32_t> advances) override;
    int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) override;
    void DrawRaster(const TRasterImage& image, const IntRect& dest) override;
    void SetClipRect(const IntRect& rect) override;
    void ClearClip() override;
    void IntersectClipRect(const IntRect& rect) override;
    void Save() override;
    void Restore() override;

private:
    std::vector<WindowMapping> savedMappings_;
};

} // namespace tabulon
