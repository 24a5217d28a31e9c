#pragma once
// The drawing surface: everything the renderer, the bar codes, the tools and the page
// composition draw with. Coordinates are device pixels of the surface. The conventions are
// the old ones where they show: a rectangle, ellipse or rounded rectangle covers x1..x2-1
// and y1..y2-1 (outline included); a pen of width 0 or 1 is one device pixel; hatch lines in
// the brush colour over the background colour when the background mode is opaque, over
// nothing when it is transparent. Texts are Windows-1252 bytes, as the records hold them.
//
// Coordinates and sizes pass through the window/viewport mapping (window_mapping.h) before
// they reach the device; it is the identity until set, and Save/Restore keep it with the rest
// of the state. Arcs turn counter-clockwise on the device and text stands upright whatever
// the mapping, as on the old devices.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/base/colour.h"
#include "core/base/rect.h"
#include "core/model/log_font.h"
#include "core/surface/raster_image.h"

namespace tabulon {

enum class PenStyle : int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 1;
    TColorRef color = 0;
    bool operator==(const Pen&) const = default;
};

enum class BrushKind { Solid, Hatched, Hollow };
enum class HatchPattern : int32_t {
    Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3, Cross = 4,
    DiagonalCross = 5,
};

struct Brush {
    BrushKind kind = BrushKind::Solid;
    TColorRef color = 0;
    HatchPattern hatch = HatchPattern::Horizontal;
    bool operator==(const Brush&) const = default;
};

// The stock objects.
constexpr Pen kBlackPen{PenStyle::Solid, 1, RGB(0, 0, 0)};
constexpr Pen kWhitePen{PenStyle::Solid, 1, RGB(255, 255, 255)};
constexpr Pen kNullPen{PenStyle::Null, 0, 0};
constexpr Brush kBlackBrush{BrushKind::Solid, RGB(0, 0, 0)};
constexpr Brush kWhiteBrush{BrushKind::Solid, RGB(255, 255, 255)};
constexpr Brush kHollowBrush{BrushKind::Hollow, 0};

enum class BackgroundMode : int32_t { Transparent = 1, Opaque = 2 };

// The sixteen binary raster operations, numbered as the platform numbers them.
enum class RasterOp : int32_t {
    Black = 1, NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, MaskPenNot = 5, Not = 6,
    XorPen = 7, NotMaskPen = 8, MaskPen = 9, NotXorPen = 10, Nop = 11, MergeNotPen = 12,
    CopyPen = 13, MergePenNot = 14, MergePen = 15, White = 16,
};

// How Polygon and PolyPolygon decide what is inside: alternate (a point is inside when a ray
// from it crosses the outline an odd number of times) or winding (when the outline winds
// around it at all).
enum class PolyFillMode : int32_t { Alternate = 1, Winding = 2 };

// Text alignment for TextOut.
enum TextAlign : uint32_t {
    kAlignLeft = 0, kAlignRight = 2, kAlignCenter = 6,
    kAlignTop = 0, kAlignBottom = 8, kAlignBaseline = 24,
};

// Pixels a raster surface kept (Surface::KeepArea), to put back elsewhere on it.
class SurfaceArea {
public:
    virtual ~SurfaceArea() = default;
};

// Options of DrawText.
enum DrawTextFlags : uint32_t {
    kDtLeft = 0x0000, kDtCenter = 0x0001, kDtRight = 0x0002,
    kDtWordBreak = 0x0010, kDtSingleLine = 0x0020, kDtNoClip = 0x0100, kDtCalcRect = 0x0400,
    // The text is UTF-8 rather than Windows-1252: a value of a data file merged as it is.
    kDtUtf8 = 0x10000,
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetBkColor(TColorRef color) = 0;
    virtual void SetBkMode(BackgroundMode mode) = 0;
    virtual void SetRop2(RasterOp op) = 0;
    virtual void SetTextColor(TColorRef color) = 0;
    virtual void SetTextAlign(uint32_t align) = 0;
    // The font made from a logical font record (height already scaled to the surface, and
    // scaled again by the mapping). The escapement turns the baseline, in tenths of a degree
    // counter-clockwise.
    virtual void SetFont(const LogFont& font) = 0;
    virtual void SetSystemFont() = 0;
    virtual void SetPolyFillMode(PolyFillMode mode) = 0;
    // Where hatch patterns start (logical coordinates): the pattern's 8 x 8 cell is laid
    // from this point. The device's origin until set; kept by Save/Restore.
    virtual void SetHatchOrigin(int32_t x, int32_t y) {}

    // The mapping's four parts; a zero extent is refused and the old one kept.
    virtual void SetWindowOrg(int32_t x, int32_t y) = 0;
    virtual void SetWindowExt(int32_t width, int32_t height) = 0;
    virtual void SetViewportOrg(int32_t x, int32_t y) = 0;
    virtual void SetViewportExt(int32_t width, int32_t height) = 0;

    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
    // Rectangle for each, drawn as one figure where the surface can (the bars of a bar code
    // in one fill); the same pixels either way.
    virtual void Rectangles(std::span<const IntRect> rects)
    {
        for (const IntRect& r : rects) Rectangle(r.left, r.top, r.right, r.bottom);
    }
    virtual void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) = 0;
    virtual void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
    // The part of the ellipse in the box (as Ellipse) from where the ray from its centre
    // through (x1, y1) meets it, counter-clockwise to the ray through (x2, y2); the same ray
    // twice is the whole ellipse. Arc is the curve alone; Pie closes it with the two radii and
    // Chord with a straight line, both filled with the brush.
    virtual void Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                     int32_t y2) = 0;
    virtual void Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                     int32_t y2) = 0;
    virtual void Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2) = 0;
    // Closed and filled with the brush.
    virtual void Polygon(std::span<const IntPoint> points) = 0;
    // Connected lines through the points, leaving the last point out; the current position
    // is neither used nor moved.
    virtual void Polyline(std::span<const IntPoint> points) = 0;
    // Several polygons filled as one area, in the poly-fill mode: counts[i] points each,
    // one after another in points (the counts add up to at most points.size()).
    virtual void PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t> counts) = 0;
    virtual void SetPixel(int32_t x, int32_t y, TColorRef color) = 0;
    // Fills a rectangle (right and bottom edges excluded) with a brush; no outline.
    virtual void FillRect(const IntRect& rect, const Brush& brush) = 0;
    // Inverts the colours of a rectangle (right and bottom edges excluded).
    virtual void InvertRect(const IntRect& rect) = 0;

    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
    // TextOut with the advance from each character to the next given: advances[i] from
    // character i; characters past the end of advances keep the font's own.
    virtual void ExtTextOut(int32_t x, int32_t y, std::string_view text,
                            std::span<const int32_t> advances) = 0;
    // Draws text into box (or, with kDtCalcRect, only measures it: box.right and box.bottom
    // receive the extent). Returns the height of the text.
    virtual int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) = 0;
    // Where DrawText of text into box with flags (drawing, not measuring) may put ink, when
    // the surface can tell: the lines' cells and the room its glyphs may take beyond them.
    virtual std::optional<IntRect> TextReach(std::string_view text, const IntRect& box, uint32_t flags)
    {
        return std::nullopt;
    }

    // A decoded picture stretched into dest (right and bottom edges excluded), smoothly
    // scaled and kept lossless on vector devices; the raster operation does not apply. A
    // surface that cannot show pictures draws nothing.
    virtual void DrawRaster(const TRasterImage& image, const IntRect& dest) {}

    // Where drawing can still change pixels, in logical coordinates, when the surface knows
    // (a raster picture's clip within its edges): a drawing wholly outside changes nothing.
    virtual std::optional<IntRect> VisibleArea() const { return std::nullopt; }
    // Raster surfaces repeat what they drew: KeepArea holds the pixels of rect (device
    // pixels, right and bottom edges excluded); PutArea puts the top-left part of them as
    // large as target into target, pixel for pixel, whatever the clip. A surface that cannot
    // keeps nothing (null), and refuses (false) a target larger than what it kept or not
    // wholly on it; the caller then draws.
    virtual std::shared_ptr<const SurfaceArea> KeepArea(const IntRect& rect) { return nullptr; }
    virtual bool PutArea(const SurfaceArea& area, const IntRect& target) { return false; }

    virtual void SetClipRect(const IntRect& rect) = 0;
    virtual void ClearClip() = 0;
    // Narrows the clip rectangle (right and bottom edges excluded) to its overlap with rect.
    virtual void IntersectClipRect(const IntRect& rect) = 0;
    virtual void Save() = 0;
    virtual void Restore() = 0;
};

} // namespace tabulon
