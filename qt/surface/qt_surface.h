#pragma once
// The drawing surface on a QPainter: the same calls paint a QImage (canvas, PNG), a
// QPdfWriter (PDF) or a QPrinter. Coordinates are device pixels of the paint device, and a
// device pixel is one integer coordinate step with the painter's transform left alone.
//
// Raster images get the raster operations bit for bit; vector devices have none and draw
// the colour an operation would leave on white paper. Text, FillRect, SetPixel and pictures
// ignore the raster operation, as they always did.
//
// Under a window/viewport mapping every coordinate is mapped to a whole device pixel first,
// and the drawing goes on there by the device-pixel rules; pen widths, corner sizes and font
// sizes scale with the mapping.
//
// An image with a device pixel ratio of 2 (a screen scaled 200 %) is painted in its logical
// pixels at its full resolution: the surface's pixel is a square of 2 x 2 of the image's, in
// which a one-pixel pen, a dotted line, a set pixel and a hatch pattern look as they do at 1
// magnified, while shapes, text and pictures are drawn at the image's resolution. Ratios
// are taken as whole numbers.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QBrush>
#include <QFont>
#include <QPainter>

#include "core/surface/surface.h"
#include "core/surface/window_mapping.h"
#include "qt/surface/font_cache.h"
#include "qt/surface/raster_image_cache.h"
#include "qt/surface/qt_font.h"
#include "qt/surface/text_image_cache.h"
#include "qt/surface/text_layout_cache.h"

class QImage;
class QPaintDevice;
class QPainterPath;
class QRectF;

namespace tabulon {

class QtSurface : public Surface {
public:
    // Paints on device from now until End or destruction.
    explicit QtSurface(QPaintDevice& device);
    // Paints with a painter the caller has begun and ends (printing turns pages in between).
    explicit QtSurface(QPainter& painter);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    // False when the device refused painting (e.g. a PDF file that cannot be written).
    bool IsActive() const;
    // Ends an own painter, so the device can be used (an image saved); later calls do nothing.
    void End();
    // Starts again as a new surface on the device would, but keeps what it made that does not
    // depend on what was drawn before (pictures of text lines, the system font): a page drawn
    // band by band draws the whole page once a band, and each time exactly as the first.
    void Restart();
    // Paints only within area (device pixels) from now on, whatever the clip rectangle: a
    // page drawn band by band paints one band at a time, and the device's pixels outside it
    // are never touched, so an image whose other rows have no memory yet stays so.
    void LimitTo(const IntRect& area);

    const QFont& CurrentFont()
    {
        EnsureFont();
        return state_.font;
    }
    // The painter, for pictures that draw themselves as vectors; it carries the clip.
    QPainter& Painter()
    {
        ReachAll();
        return *painter_;
    }

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetBkColor(TColorRef color) override;
    void SetBkMode(BackgroundMode mode) override;
    void SetRop2(RasterOp op) override;
    void SetTextColor(TColorRef color) override;
    void SetTextAlign(uint32_t align) override;
    void SetFont(const LogFont& font) override;
    void SetSystemFont() override;
    void SetPolyFillMode(PolyFillMode mode) override;
    void SetHatchOrigin(int32_t x, int32_t y) override;
    void SetWindowOrg(int32_t x, int32_t y) override;
    void SetWindowExt(int32_t width, int32_t height) override;
    void SetViewportOrg(int32_t x, int32_t y) override;
    void SetViewportExt(int32_t width, int32_t height) override;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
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
    std::optional<IntRect> TextReach(std::string_view text, const IntRect& box, uint32_t flags) override;

    void DrawRaster(const TRasterImage& image, const IntRect& dest) override;

    std::optional<IntRect> VisibleArea() const override;
    std::shared_ptr<const SurfaceArea> KeepArea(const IntRect& rect) override;
    bool PutArea(const SurfaceArea& area, const IntRect& target) override;

    void SetClipRect(const IntRect& rect) override;
    void ClearClip() override;
    void IntersectClipRect(const IntRect& rect) override;
    void Save() override;
    void Restore() override;

private:
    struct State {
        Pen pen = kBlackPen;
        Brush brush = kWhiteBrush;
        TColorRef bkColor = RGB(255, 255, 255);
        BackgroundMode bkMode = BackgroundMode::Opaque;
        RasterOp rop = RasterOp::CopyPen;
        TColorRef textColor = RGB(0, 0, 0);
        uint32_t textAlign = kAlignLeft | kAlignTop;
        PolyFillMode polyFillMode = PolyFillMode::Alternate;
        WindowMapping mapping;
        IntPoint hatchOrigin;  // device pixels
        // The font as set (none: the system font), and the mapping its device font was made for.
        std::optional<LogFont> logFont;
        WindowMapping fontMapping;
        QFont font;
        CellMetrics cell;
        std::shared_ptr<CharAdvances> advances;  // of font's plain characters
        uint32_t fontId = 0;  // the font cache's, 0 for the system font
        bool systemFontDue = true;  // the system font is selected but font and cell are not it yet
        std::optional<IntRect> clip;  // device pixels
        IntPoint position;            // device pixels
    };
    // The clip rectangle the painter holds for the surface; none while it is left off.
    std::optional<IntRect> painterClip_;
    // What LimitTo allows; none for the whole device.
    std::optional<IntRect> limit_;

    void Init();
    // Logical to device pixels. A rectangle is put in order once mapped, unless the mapping
    // is the identity (where an inverted rectangle stays empty, as it always was).
    IntPoint Dev(int32_t x, int32_t y) const { return state_.mapping.Map({x, y}); }
    IntRect DevRect(const IntRect& rect) const;
    std::span<const IntPoint> DevPoints(std::span<const IntPoint> points);
    // Makes the device font for the font set and the current mapping.
    void RealiseFont();
    void EnsureFont();
    // Text at device point (x, y) by the text alignment and the font's escapement; offsets
    // are the device positions of each character from the first and the end, or empty for
    // the font's own advances.
    void PaintText(int32_t x, int32_t y, const QString& text, const std::vector<double>& offsets);
    // A line with its pen at (x, baseline); shaped, when given, is its shaping.
    enum class ArcKind { Open, Pie, Chord };
    void DrawArc(ArcKind kind, int32_t l, int32_t t, int32_t r, int32_t b, IntPoint start, IntPoint end);
    void DrawPolygons(std::span<const IntPoint> points, std::span<const int32_t> counts);
    // Sets the composition mode for pen and brush drawing; false when nothing is to be drawn.
    bool BeginRop();
    void EndRop();
    QColor DrawnColour(TColorRef color) const;
    // Fills area with brush, in the colours the raster operation gives when withRop.
    void PaintFill(const QPainterPath& area, const Brush& brush, bool withRop);
    void PaintFillRect(const QRectF& rect, const Brush& brush, bool withRop);
    // A solid rectangle on a vector device, through the painter's own pen and brush.
    void FillVectorRect(const QRectF& rect, const QColor& colour);
    QColor FillColour(TColorRef color, bool withRop) const;
    // The part of area on the device, give or take a hatch cell.
    QPainterPath OnDevice(const QPainterPath& area) const;
    // Device pixels a hatch pixel: 1 on images (the screen's and the canvas's 8-pixel grid),
    // a 300-dpi page's pixel on PDFs and printers.
    double HatchScale() const;
    // The raster tile brush of a hatched brush in the current background mode.
    const QBrush& HatchTile(const Brush& brush, bool withRop);
    QPen MakeQPen(bool forLines) const;
    void DrawSegment(IntPoint from, IntPoint to);
    // The pen in device pixels; a thin one is one pixel of the surface (pixelStep_ of the
    // device's), drawn by the one-pixel rules.
    int PenWidth() const;
    bool ThinPen() const { return PenWidth() == pixelStep_; }
    // Raster images only: shapes and wide lines as runs of pixels a row.
    QRect DrawableArea() const;  // the device's pixels within the clip rectangle
    // On pixels, a drawing whose ink lies wholly within extent changes none of them when the
    // extent misses the drawable area: it is left out (a page of labels each clipped to its
    // cell, a canvas zoomed beyond its window).
    bool OffDevice(const QRectF& extent) const;
    // The image, when runs may be painted straight into its pixels.
    QImage* RunImage() const;
    // The image painted on, when its pixels are the surface's device pixels one for one.
    QImage* PixelImage() const;
    void FillRuns(std::span<const QRect> runs, const Brush& brush);
    // False when the rectangle is left to the painter.
    bool FillRectDirectly(const QRectF& rect, const Brush& brush);
    // An ellipse or rounded rectangle in rect with corners of radii rx, ry; false when it is
    // left to Qt's stroking.
    bool DrawRoundedRuns(bool ellipse, const QRectF& rect, double rx, double ry);
    enum class Outline { Rectangle, Ellipse, RoundRect };
    static QPainterPath ShapePath(Outline kind, const QRectF& rect, double rx, double ry);
    void DrawShape(Outline kind, int32_t l, int32_t t, int32_t r, int32_t b, double cornerW,
                   double cornerH);
    void DrawTextLine(double x, double baseline, const QString& text, double width,
                      const std::vector<double>& offsets, const ShapedText* shaped);
    // Where drawing may put pixels: the clip rectangle within the limit; none for anywhere.
    std::optional<IntRect> PaintArea() const;
    // False when nothing drawn within extent, or well beyond it, could reach the part of the
    // device LimitTo allows: such a drawing may be left out.
    bool MayShow(const QRectF& extent) const;
    // The painter takes the clip rectangle only for a drawing that reaches past it: a label
    // drawn within its cell costs no clip. ApplyClip follows a change of the clip rectangle;
    // Reach comes before drawing within extent (device pixels), ReachAll before drawing
    // anywhere.
    void ApplyClip();
    void Reach(const QRectF& extent);
    void ReachAll();
    void ReachPoints(std::span<const IntPoint> points, double margin);
    // Where points joined by a pen may put ink, margin pixels around them (points not empty).
    static QRectF PointExtent(std::span<const IntPoint> points, double margin);
    // Where a line of text drawn upright with its pen at (x, baseline) may put ink: its cell
    // and room for glyphs that reach past their advances.
    QRectF TextExtent(double x, double baseline, double width) const;
    // The lines DrawText lays text out in within box (device pixels), with the flags' breaking.
    const std::vector<TextLine>& LaidOutLines(std::string_view text, const IntRect& box, uint32_t flags);

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    bool raster_ = false;
    int dpi_ = 96;
    // Device pixels a side of the surface's pixel: the image's device pixel ratio, else 1.
    int pixelStep_ = 1;
    State state_;
    std::vector<State> saved_;
    std::vector<IntPoint> mappedPoints_;
    std::vector<QRectF> rects_;
    // Made when text is first drawn in it: a print job whose texts all have fonts of their
    // own never looks for it.
    struct SystemFont {
        QFont font;
        CellMetrics cell;
        std::shared_ptr<CharAdvances> advances;
    };
    std::optional<SystemFont> systemFont_;
    std::vector<QRect> runs_, rightRuns_, insideRuns_;
    // The fonts made lately, for the mapped font records (a label's lines alternate bold
    // and regular, say), and the lines of the texts broken lately.
    FontCache fonts_;
    TextLayoutCache layouts_;
    TextImageCache textImages_;
    // The last hatch brush made: objects are drawn one after another with the same style
    // more often than not.
    struct MadeHatch {
        HatchPattern pattern;
        QRgb line;
        std::optional<QRgb> background;
        IntPoint origin;
        QBrush brush;
    };
    std::optional<MadeHatch> lastHatch_;
    // Rasters drawn on a vector device, by their pixels: a metafile's bitmaps are decoded
    // anew at every drawing, and the PDF keeps one image per QImage it is given.
    RasterImageCache rasters_;
};

} // namespace tabulon
