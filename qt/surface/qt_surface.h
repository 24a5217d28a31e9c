#pragma once
// The drawing surface on a QPainter: the same calls paint a QImage (canvas, PNG), a
// QPdfWriter (PDF) or a QPrinter. Coordinates are device pixels of the paint device, and a
// device pixel is one integer coordinate step with the painter's transform left alone.
//
// Raster images get the raster operations bit for bit; vector devices have none and draw
// the colour an operation would leave on white paper. Text, FillRect and SetPixel ignore
// the raster operation, as they always did.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QBrush>
#include <QFont>
#include <QPainter>

#include "core/drawing/surface.h"
#include "qt/surface/font_cache.h"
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

    const QFont& CurrentFont() const { return state_.font; }

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetBkColor(TColorRef color) override;
    void SetBkMode(BackgroundMode mode) override;
    void SetRop2(RasterOp op) override;
    void SetTextColor(TColorRef color) override;
    void SetTextAlign(uint32_t align) override;
    void SetFont(const LogFont& font) override;
    void SetSystemFont() override;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h) override;
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void Polygon(std::span<const IntPoint> points) override;
    void SetPixel(int32_t x, int32_t y, TColorRef color) override;
    void FillRect(const IntRect& rect, const Brush& brush) override;
    void InvertRect(const IntRect& rect) override;

    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) override;

    void SetClipRect(const IntRect& rect) override;
    void ClearClip() override;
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
        QFont font;
        CellMetrics cell;
        uint32_t fontId = 0;  // the font cache's, 0 for the system font
        std::optional<IntRect> clip;
        IntPoint position;
    };

    void Init();
    // Sets the composition mode for pen and brush drawing; false when nothing is to be drawn.
    bool BeginRop();
    void EndRop();
    QColor DrawnColour(TColorRef color) const;
    // Fills area with brush, in the colours the raster operation gives when withRop.
    void PaintFill(const QPainterPath& area, const Brush& brush, bool withRop);
    void PaintFillRect(const QRectF& rect, const Brush& brush, bool withRop);
    QColor FillColour(TColorRef color, bool withRop) const;
    // The raster tile brush of a hatched brush in the current background mode.
    const QBrush& HatchTile(const Brush& brush, bool withRop);
    QPen MakeQPen(bool forLines) const;
    void DrawSegment(IntPoint from, IntPoint to);
    int PenWidth() const;
    // Raster images only: shapes and wide lines as runs of pixels a row.
    QRect DrawableArea() const;  // the device's pixels within the clip rectangle
    // The image, when runs may be painted straight into its pixels.
    QImage* RunImage() const;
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
    void DrawTextLine(double x, double baseline, const QString& text, double width);
    void ApplyClip();

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    bool raster_ = false;
    int dpi_ = 96;
    State state_;
    std::vector<State> saved_;
    QFont systemFont_;
    CellMetrics systemCell_;
    std::vector<QRect> runs_, rightRuns_, insideRuns_;
    FontCache fonts_;
    TextLayoutCache layouts_;
    TextImageCache textImages_;
    // The last hatch brush made: objects are drawn one after another with the same style
    // more often than not.
    struct MadeHatch {
        HatchPattern pattern;
        QRgb line;
        std::optional<QRgb> background;
        QBrush brush;
    };
    std::optional<MadeHatch> lastHatch_;
};

} // namespace tabulon
