#include "qt/surface/qt_surface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include "qt/surface/hatch_brush.h"
#include "qt/surface/pixel_line.h"
#include "qt/surface/pixel_runs.h"
#include "qt/surface/qt_colour.h"
#include "qt/surface/qt_rect.h"
#include "qt/surface/raster_ops.h"

namespace tabulon {

namespace {

int32_t FloorDiv(int32_t a, int32_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Dash lengths in pixels of a one-pixel pen.
QList<qreal> DashPattern(PenStyle style)
{
    // Dash and gap alternate, starting with a dash; an empty list means an unbroken line. The same
    // lists serve PixelLine, which counts pixels, and QPen, which counts pen widths, so they agree
    // only for a pen one pixel wide.
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

} // namespace

// The surface owns this painter and ends it in End() or when destroyed, so the device must live
// until then. If begin() fails, Init leaves everything as it was.
QtSurface::QtSurface(QPaintDevice& device) : ownPainter_(std::make_unique<QPainter>())
{
    ownPainter_->begin(&device);
    painter_ = ownPainter_.get();
    Init();
}

// A borrowed painter is never ended here: End() acts on ownPainter_ alone. The render hint, brush
// origin and composition mode that Init sets stay on it afterwards.
QtSurface::QtSurface(QPainter& painter) : painter_(&painter) { Init(); }

QtSurface::~QtSurface() { End(); }

void QtSurface::Init()
{
    if (!IsActive()) return;
    const QPaintEngine* engine = painter_->paintEngine();
    // The PDF engine claims raster operations too, but only images carry them out.
    raster_ = engine && engine->type() == QPaintEngine::Raster;
    const int dpi = painter_->device()->logicalDpiY();
    dpi_ = dpi > 0 ? dpi : 96;
    QPaintDevice* device = painter_->device();
    const double ratio = device->devicePixelRatioF();
    if (raster_ && device->devType() == QInternal::Image && ratio > 1) {
        // Qt would paint the image in its logical pixels; the surface counts the device's and
        // maps its own pixels onto them, so that its pixel rules hold at every ratio.
        painter_->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        pixelStep_ = std::max(1, int(std::lround(ratio)));
        state_.mapping.viewportExt = {pixelStep_, pixelStep_};
        dpi_ *= pixelStep_;
    }
    fonts_.SetDevice(painter_->device(), dpi_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrushOrigin(0, 0);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtSurface::Restart()
{
    if (ownPainter_ && ownPainter_->isActive()) {
        // A painter begun again has the state a new one has, whatever a picture left in it.
        QPaintDevice* device = ownPainter_->device();
        ownPainter_->end();
        ownPainter_->begin(device);
    } else if (IsActive()) {
        painter_->setClipping(false);
    }
    state_ = State{};
    saved_.clear();
    painterClip_.reset();
    limit_.reset();
    textImages_.Restart();
    // Which fonts were made, and in which order, decides which lines a picture is kept of.
    Init();
}

bool QtSurface::IsActive() const { return painter_ != nullptr && painter_->isActive(); }

void QtSurface::End()
{
    if (ownPainter_ && ownPainter_->isActive()) ownPainter_->end();
}

void QtSurface::SetPen(const Pen& pen) { state_.pen = pen; }
void QtSurface::SetBrush(const Brush& brush) { state_.brush = brush; }
void QtSurface::SetBkColor(TColorRef color) { state_.bkColor = color; }
void QtSurface::SetBkMode(BackgroundMode mode) { state_.bkMode = mode; }
void QtSurface::SetRop2(RasterOp op) { state_.rop = op; }
void QtSurface::SetTextColor(TColorRef color) { state_.textColor = color; }
void QtSurface::SetTextAlign(uint32_t align) { state_.textAlign = align; }
void QtSurface::SetPolyFillMode(PolyFillMode mode) { state_.polyFillMode = mode; }
void QtSurface::SetHatchOrigin(int32_t x, int32_t y) { state_.hatchOrigin = Dev(x, y); }

void QtSurface::SetWindowOrg(int32_t x, int32_t y) { state_.mapping.windowOrg = {x, y}; }
void QtSurface::SetWindowExt(int32_t width, int32_t height) { SetExtent(state_.mapping.windowExt, width, height); }
// The viewport is the caller's in surface pixels; the mapping holds it in device pixels.
void QtSurface::SetViewportOrg(int32_t x, int32_t y)
{
    state_.mapping.viewportOrg = {x * pixelStep_, y * pixelStep_};
}
void QtSurface::SetViewportExt(int32_t width, int32_t height)
{
    SetExtent(state_.mapping.viewportExt, width * pixelStep_, height * pixelStep_);
}

// Under a mapping that flips an axis the corners change places, so they are sorted again. An
// identity mapping hands the rectangle back unsorted, which is why FillRect, InvertRect and
// DrawRaster deal with inverted ones themselves.
IntRect QtSurface::DevRect(const IntRect& rect) const
{
    if (state_.mapping.IsIdentity()) return rect;
    const IntPoint a = Dev(rect.left, rect.top), b = Dev(rect.right, rect.bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The result refers either to the caller's points or to mappedPoints_, so it holds only while
// those points live and until the next call, which overwrites the buffer.
std::span<const IntPoint> QtSurface::DevPoints(std::span<const IntPoint> points)
{
    if (state_.mapping.IsIdentity()) return points;
    mappedPoints_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) mappedPoints_[i] = state_.mapping.Map(points[i]);
    return mappedPoints_;
}

// False means that the operation has no colour to put on paper, and the caller draws nothing.
// After true, each way out of the caller must pass EndRop, or later fills on an image would be
// combined with the raster operation too.
bool QtSurface::BeginRop()
{
    if (raster_) {
        painter_->setCompositionMode(CompositionModeFor(state_.rop));
        return true;
    }
    return PaperColourFor(state_.rop, QColor(0, 0, 0)).has_value();
}

void QtSurface::EndRop()
{
    if (raster_) painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// On an image the composition mode combines the colour with what is there, so the colour stays as
// it is. Elsewhere the result has to be worked out beforehand, as PaperColourFor gives it.
QColor QtSurface::DrawnColour(TColorRef color) const
{
    const QColor c = QColorFromColorRef(color);
    if (raster_) return c;
    return PaperColourFor(state_.rop, c).value_or(c);
}

void QtSurface::PaintFill(const QPainterPath& area, const Brush& brush, bool withRop)
{
    if (brush.kind == BrushKind::Hollow) return;
    if (brush.kind == BrushKind::Solid) {
        painter_->fillPath(area, FillColour(brush.color, withRop));
    } else if (raster_) {
        painter_->fillPath(area, HatchTile(brush, withRop));
    } else {
        if (state_.bkMode == BackgroundMode::Opaque) painter_->fillPath(area, FillColour(state_.bkColor, withRop));
        PaintHatchLines(*painter_, OnDevice(area), brush.hatch, FillColour(brush.color, withRop), HatchScale(),
                        QPointF(state_.hatchOrigin.x, state_.hatchOrigin.y));
    }
}

QPainterPath QtSurface::OnDevice(const QPainterPath& area) const
{
    // Hatch lines are drawn across the area's bounds: an area far larger than the page
    // would fill the file with lines no one sees.
    const QPaintDevice* device = painter_->device();
    // One hatch cell of margin keeps the cut edges off the page. At 1200 dpi the scale is 4 and
    // the cell 32, so a device 9600 wide keeps what lies between -32 and 9632.
    const double cell = kHatchCell * HatchScale();
    const QRectF page(-cell, -cell, device->width() + 2.0 * cell, device->height() + 2.0 * cell);
    if (page.contains(area.boundingRect())) return area;
    QPainterPath visible;
    visible.addRect(page);
    return area.intersected(visible);
}

void QtSurface::PaintFillRect(const QRectF& rect, const Brush& brush, bool withRop)
{
    if (brush.kind == BrushKind::Hollow || rect.isEmpty()) return;
    // True here means the rectangle has been painted and nothing is left for the painter to do.
    if (FillRectDirectly(rect, brush)) return;
    if (brush.kind == BrushKind::Solid && !raster_) {
        FillVectorRect(rect, FillColour(brush.color, withRop));
    } else if (brush.kind == BrushKind::Solid) {
        painter_->fillRect(rect, FillColour(brush.color, withRop));
    } else if (raster_) {
        painter_->fillRect(rect, HatchTile(brush, withRop));
    } else {
        // A hatch on a vector device needs a path to clip its lines to, so the rectangle goes
        // through PaintFill as one.
        QPainterPath area;
        area.addRect(rect);
        PaintFill(area, brush, withRop);
    }
}

void QtSurface::FillVectorRect(const QRectF& rect, const QColor& colour)
{
    // A vector device writes the fill colour again for every fill that changes the
    // painter's state, as fillRect does; the bars of a bar code share one state this way,
    // which makes the PDF less than half as big and quicker to write.
    if (painter_->pen().style() != Qt::NoPen) painter_->setPen(Qt::NoPen);
    // Setting a brush equal to the current one would still count as a change of state, so the
    // colours are compared first.
    const QBrush& current = painter_->brush();
    if (current.style() != Qt::SolidPattern || current.color() != colour) {
        painter_->setBrush(colour);
    }
    painter_->drawRect(rect);
}

// Fills that belong to a shape follow the raster operation; FillRect passes false and gets the
// plain colour.
QColor QtSurface::FillColour(TColorRef color, bool withRop) const
{
    return withRop ? DrawnColour(color) : QColorFromColorRef(color);
}

// An image keeps one device pixel for each hatch pixel; a 1200-dpi page uses 4.
double QtSurface::HatchScale() const { return raster_ ? 1.0 : dpi_ / kHatchPageDpi; }

const QBrush& QtSurface::HatchTile(const Brush& brush, bool withRop)
{
    const QRgb line = FillColour(brush.color, withRop).rgb();
    std::optional<QRgb> gap;
    if (state_.bkMode == BackgroundMode::Opaque) gap = FillColour(state_.bkColor, withRop).rgb();
    const IntPoint origin = state_.hatchOrigin;
    if (!lastHatch_ || lastHatch_->pattern != brush.hatch || lastHatch_->line != line ||
        lastHatch_->background != gap || lastHatch_->origin.x != origin.x || lastHatch_->origin.y != origin.y) {
        std::optional<QColor> background;
        if (gap) background = QColor::fromRgb(*gap);
        QBrush made = MakeHatchBrush(brush.hatch, QColor::fromRgb(line), background);
        // The tile starts at the hatch origin; a hatch pixel is a surface pixel.
        QTransform place = QTransform::fromTranslate(origin.x, origin.y);
        if (pixelStep_ > 1) place.scale(pixelStep_, pixelStep_);
        if (!place.isIdentity()) made.setTransform(place);
        lastHatch_ = MadeHatch{brush.hatch, line, gap, origin, made};
    }
    return lastHatch_->brush;
}

int QtSurface::PenWidth() const { return std::max(pixelStep_, state_.mapping.ScaleX(state_.pen.width)); }

QPen QtSurface::MakeQPen(bool forLines) const
{
    QPen pen(DrawnColour(state_.pen.color));
    const int width = PenWidth();
    pen.setWidthF(width);
    if (ThinPen()) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        // Wider pens draw solid whatever their style, as they always did.
        const QList<qreal> dashes = DashPattern(state_.pen.style);
        if (!dashes.isEmpty()) pen.setDashPattern(dashes);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(forLines ? Qt::RoundJoin : Qt::MiterJoin);
    }
    return pen;
}

// The position is kept in device pixels, so changing the mapping between MoveTo and LineTo does
// not move the starting point.
void QtSurface::MoveTo(int32_t x, int32_t y) { state_.position = Dev(x, y); }

void QtSurface::LineTo(int32_t x, int32_t y)
{
    const IntPoint from = state_.position, to = Dev(x, y);
    // The position moves on even when nothing is drawn, so the next line starts in the right place
    // after a Null pen or a skipped raster operation.
    state_.position = to;
    if (!IsActive() || state_.pen.style == PenStyle::Null || from == to) return;
    if (!BeginRop()) return;
    DrawSegment(from, to);
    EndRop();
}

void QtSurface::DrawSegment(IntPoint from, IntPoint to)
{
    const IntPoint ends[] = {from, to};
    ReachPoints(ends, PenWidth());
    const int k = pixelStep_;
    if (raster_ && ThinPen() && state_.pen.style == PenStyle::Solid && (from.x == to.x || from.y == to.y) &&
        painter_->deviceTransform().isIdentity()) {
        // A straight run, the end left out; clipped to the device, however long it is. Along
        // each axis it covers the surface pixels from the start to before the end.
        auto along = [k](int32_t a, int32_t b) {
            if (b > a) return std::pair{a, b - 1};
            if (b < a) return std::pair{b + k, a + k - 1};
            return std::pair{a, a + k - 1};
        };
        const auto [x1, x2] = along(from.x, to.x);
        const auto [y1, y2] = along(from.y, to.y);
        const QRect run = QRect(QPoint(x1, y1), QPoint(x2, y2)) & DrawableArea();
        if (!run.isEmpty()) FillRuns(std::span(&run, 1), {BrushKind::Solid, state_.pen.color});
        return;
    }
    // Lines far longer than any device (a picture's damaged coordinates) are left to Qt,
    // which clips them before it draws, rather than stepped pixel by pixel.
    constexpr int64_t kLongestStepped = 1 << 16;
    const bool stepped = std::abs(int64_t(to.x) - from.x) <= kLongestStepped &&
                         std::abs(int64_t(to.y) - from.y) <= kLongestStepped;
    if (raster_ && ThinPen() && stepped) {
        if (k == 1) {
            painter_->setPen(QPen(DrawnColour(state_.pen.color), 1));
            painter_->drawPoints(PixelLine(from, to, DashPattern(state_.pen.style)));
            return;
        }
        // Stepped over the surface's pixels, each a square of the device's.
        auto down = [k](IntPoint p) { return IntPoint{FloorDiv(p.x, k), FloorDiv(p.y, k)}; };
        rects_.clear();
        for (const QPoint& p : PixelLine(down(from), down(to), DashPattern(state_.pen.style))) {
            rects_.emplace_back(double(p.x()) * k, double(p.y()) * k, k, k);
        }
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(DrawnColour(state_.pen.color));
        painter_->drawRects(rects_.data(), int(rects_.size()));
        return;
    }
    if (raster_ && painter_->deviceTransform().isIdentity()) {
        // Wide pens draw solid, with round ends.
        runs_.clear();
        WideLineRuns(from, to, PenWidth(), DrawableArea(), runs_);
        FillRuns(runs_, {BrushKind::Solid, state_.pen.color});
        return;
    }
    // Other strokes are centred on the middle of their pixels; the flat cap of a one-pixel
    // pen leaves the end point out.
    const double centre = ThinPen() ? k / 2.0 : 0.5;
    painter_->setPen(MakeQPen(true));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawLine(QPointF(from.x + centre, from.y + centre), QPointF(to.x + centre, to.y + centre));
}

void QtSurface::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b)
{
    // The corners may come out in any order; DrawShape sorts them.
    const IntPoint a = Dev(l, t), c = Dev(r, b);
    DrawShape(Outline::Rectangle, a.x, a.y, c.x, c.y, 0, 0);
}

void QtSurface::Rectangles(std::span<const IntRect> rects)
{
    // Solid rectangles whose outline is the colour of their inside are filled areas; on a
    // vector device all of them go into one fill, which is written once with one colour.
    const bool oneFill = !raster_ && IsActive() && state_.rop == RasterOp::CopyPen &&
                         state_.pen.style == PenStyle::Solid && state_.brush.kind == BrushKind::Solid &&
                         state_.pen.color == state_.brush.color;
    if (!oneFill) {
        Surface::Rectangles(rects);
        return;
    }
    rects_.clear();
    const bool identity = state_.mapping.IsIdentity();
    // Starting inside out lets the first rectangle that is kept set all four edges.
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const IntRect& r : rects) {
        IntPoint a{r.left, r.top}, c{r.right, r.bottom};
        if (!identity) {
            a = Dev(a.x, a.y);
            c = Dev(c.x, c.y);
        }
        if (a.x > c.x) std::swap(a.x, c.x);
        if (a.y > c.y) std::swap(a.y, c.y);
        // A rectangle without width or height is dropped, as DrawShape does.
        if (a.x == c.x || a.y == c.y) continue;
        // The subtraction is done in double, since the width between extreme coordinates can
        // overflow 32 bits.
        rects_.emplace_back(a.x, a.y, double(c.x) - a.x, double(c.y) - a.y);
        left = std::min(left, a.x);
        top = std::min(top, a.y);
        right = std::max(right, c.x);
        bottom = std::max(bottom, c.y);
    }
    if (rects_.empty()) return;
    // One call with the bounds of all of them settles the clip for the whole batch.
    Reach(QRectF(left, top, double(right) - left, double(bottom) - top));
    painter_->setPen(Qt::NoPen);
    const QColor colour = FillColour(state_.brush.color, true);
    const QBrush& current = painter_->brush();
    if (current.style() != Qt::SolidPattern || current.color() != colour) painter_->setBrush(colour);
    painter_->drawRects(rects_.data(), int(rects_.size()));
}

void QtSurface::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t w, int32_t h)
{
    const IntPoint a = Dev(l, t), c = Dev(r, b);
    // w and h are the full axes of the corner ellipses; DrawShape halves them into radii.
    DrawShape(Outline::RoundRect, a.x, a.y, c.x, c.y, state_.mapping.ScaleX(w), state_.mapping.ScaleY(h));
}

void QtSurface::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b)
{
    const IntPoint a = Dev(l, t), c = Dev(r, b);
    DrawShape(Outline::Ellipse, a.x, a.y, c.x, c.y, 0, 0);
}

// Insetting an outline by more than its corner radius makes the radius negative; such a corner
// turns square.
QPainterPath QtSurface::ShapePath(Outline kind, const QRectF& rect, double rx, double ry)
{
    QPainterPath path;
    switch (kind) {
    case Outline::Rectangle: path.addRect(rect); break;
    case Outline::Ellipse: path.addEllipse(rect); break;
    case Outline::RoundRect: path.addRoundedRect(rect, std::max(0.0, rx), std::max(0.0, ry)); break;
    }
    return path;
}

void QtSurface::DrawShape(Outline kind, int32_t l, int32_t t, int32_t r, int32_t b,
                          double cornerW, double cornerH)
{
    if (!IsActive()) return;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const double width = double(r) - l, height = double(b) - t;
    if (width <= 0 || height <= 0) return;
    const double margin = PenWidth() + 2.0;
    if (OffDevice(QRectF(l - margin, t - margin, width + 2 * margin, height + 2 * margin))) return;
    if (!BeginRop()) return;
    Reach(QRectF(l, t, width, height));
    const double rx = std::min(cornerW, width) / 2, ry = std::min(cornerH, height) / 2;
    const QRectF whole(l, t, width, height);
    const int pw = PenWidth();
    const Brush penColour{BrushKind::Solid, state_.pen.color};

    if (kind != Outline::Rectangle && raster_ && painter_->deviceTransform().isIdentity() &&
        DrawRoundedRuns(kind == Outline::Ellipse, whole, rx, ry)) {
        EndRop();
        return;
    }
    if (state_.pen.style == PenStyle::Null) {
        if (kind == Outline::Rectangle) PaintFillRect(whole, state_.brush, true);
        else PaintFill(ShapePath(kind, whole, rx, ry), state_.brush, true);
    } else if (2 * pw >= width || 2 * pw >= height) {
        // The outline covers the whole shape.
        if (kind == Outline::Rectangle) PaintFillRect(whole, penColour, true);
        else PaintFill(ShapePath(kind, whole, rx, ry), penColour, true);
    } else if (kind == Outline::Rectangle && (!ThinPen() || state_.pen.style == PenStyle::Solid)) {
        // A solid frame as filled bands, the quickest way there is (a bar code is hundreds
        // of rectangles). Copying may paint over; XOR and NOT must touch each pixel once.
        const QRectF inside(l + pw, t + pw, width - 2 * pw, height - 2 * pw);
        if (state_.rop == RasterOp::CopyPen && state_.brush.kind == BrushKind::Solid) {
            PaintFillRect(whole, penColour, true);
            if (state_.brush.color != state_.pen.color) PaintFillRect(inside, state_.brush, true);
        } else {
            PaintFillRect(QRectF(l, t, width, pw), penColour, true);
            PaintFillRect(QRectF(l, b - pw, width, pw), penColour, true);
            PaintFillRect(QRectF(l, t + pw, pw, height - 2 * pw), penColour, true);
            PaintFillRect(QRectF(r - pw, t + pw, pw, height - 2 * pw), penColour, true);
            PaintFillRect(inside, state_.brush, true);
        }
    } else {
        // The outline lies inside the shape: its outer edge is the shape's edge. One-pixel
        // outlines on raster images are drawn on the pixels of their integer coordinates.
        const double inset = pw / 2.0 - (raster_ && pw == 1 ? 0.5 : 0.0);
        const QRectF outline(l + inset, t + inset, width - pw, height - pw);
        if (kind == Outline::Rectangle) {
            // The interior alone, so that XOR and NOT touch every pixel once.
            PaintFillRect(QRectF(l + pw, t + pw, width - 2 * pw, height - 2 * pw), state_.brush, true);
        } else {
            PaintFill(ShapePath(kind, outline, rx - inset, ry - inset), state_.brush, true);
        }
        painter_->setPen(MakeQPen(false));
        painter_->setBrush(Qt::NoBrush);
        switch (kind) {
        case Outline::Rectangle: painter_->drawRect(outline); break;
        case Outline::Ellipse: painter_->drawEllipse(outline); break;
        case Outline::RoundRect:
            painter_->drawRoundedRect(outline, std::max(0.0, rx - inset), std::max(0.0, ry - inset));
            break;
        }
    }
    EndRop();
}

void QtSurface::SetPixel(int32_t x, int32_t y, TColorRef color)
{
    if (!IsActive()) return;
    const IntPoint p = Dev(x, y);
    Reach(QRectF(p.x, p.y, pixelStep_, pixelStep_));
    painter_->fillRect(QRect(p.x, p.y, pixelStep_, pixelStep_), QColorFromColorRef(color));
}

void QtSurface::FillRect(const IntRect& logical, const Brush& brush)
{
    const IntRect rect = DevRect(logical);
    if (!IsActive() || rect.right <= rect.left || rect.bottom <= rect.top) return;
    Reach(QRectF(QRectFromIntRect(rect)));
    // Passing false keeps the raster operation out: this replaces what is there even while the
    // state asks for XOR.
    PaintFillRect(QRectF(QRectFromIntRect(rect)), brush, false);
}

void QtSurface::InvertRect(const IntRect& logical)
{
    const IntRect rect = DevRect(logical);
    if (!IsActive() || rect.right <= rect.left || rect.bottom <= rect.top) return;
    Reach(QRectF(QRectFromIntRect(rect)));
    // This mode reads only the pixels already there, so the black passed below has no effect on an
    // image.
    if (raster_) painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
    // On paper, the inverse of white.
    painter_->fillRect(QRectFromIntRect(rect), QColor(0, 0, 0));
    // BeginRop was not called, but the composition mode set above has to go back to SourceOver all
    // the same.
    EndRop();
}

void QtSurface::LimitTo(const IntRect& area)
{
    limit_ = area;
    ApplyClip();
}

std::optional<IntRect> QtSurface::PaintArea() const
{
    if (!limit_) return state_.clip;
    if (!state_.clip) return limit_;
    const IntRect& c = *state_.clip;
    const IntRect& l = *limit_;
    const IntRect both{std::max(c.left, l.left), std::max(c.top, l.top), std::min(c.right, l.right),
                       std::min(c.bottom, l.bottom)};
    // Disjoint: an empty rectangle, which lets nothing through.
    if (both.right < both.left || both.bottom < both.top) return IntRect{both.left, both.top, both.left, both.top};
    return both;
}

bool QtSurface::MayShow(const QRectF& extent) const
{
    if (!limit_) return true;
    // A little past the extent, which leaves half an em around a line's cell already: the
    // rounding of the glyphs' edges never loses a pixel of them.
    const double margin = 2;
    const QRectF around = extent.adjusted(-margin, -margin, margin, margin);
    const IntRect& l = *limit_;
    return around.right() > l.left && around.left() < l.right && around.bottom() > l.top && around.top() < l.bottom;
}

void QtSurface::ApplyClip()
{
    if (!IsActive()) return;
    // A clip of the painter's that is not the surface's comes off; the surface's own goes on
    // again when a drawing needs it.
    if (painter_->hasClipping() && painterClip_ != PaintArea()) {
        painter_->setClipping(false);
        painterClip_.reset();
    }
}

void QtSurface::Reach(const QRectF& extent)
{
    const std::optional<IntRect> area = PaintArea();
    if (!area || painterClip_ == area || !IsActive()) return;
    const IntRect& c = *area;
    if (extent.left() >= c.left && extent.top() >= c.top && extent.right() <= c.right && extent.bottom() <= c.bottom) {
        return;
    }
    painter_->setClipRect(QRectFromIntRect(c), Qt::ReplaceClip);
    painterClip_ = c;
}

void QtSurface::ReachAll()
{
    const std::optional<IntRect> area = PaintArea();
    if (!area) return;
    const IntRect& c = *area;
    Reach(QRectF(c.left - 1.0, c.top - 1.0, double(c.right) - c.left + 2, double(c.bottom) - c.top + 2));
}

QRectF QtSurface::PointExtent(std::span<const IntPoint> points, double margin)
{
    int32_t l = points[0].x, r = points[0].x, t = points[0].y, b = points[0].y;
    for (const IntPoint& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return QRectF(l - margin, t - margin, double(r) - l + 2 * margin + 1, double(b) - t + 2 * margin + 1);
}

void QtSurface::ReachPoints(std::span<const IntPoint> points, double margin)
{
    if (points.empty()) return;
    const std::optional<IntRect> area = PaintArea();
    if (!area || painterClip_ == area) return;
    Reach(PointExtent(points, margin));
}

void QtSurface::DrawRaster(const TRasterImage& image, const IntRect& logicalDest)
{
    const IntRect dest = DevRect(logicalDest);
    const IntRect d{std::min(dest.left, dest.right), std::min(dest.top, dest.bottom),
                    std::max(dest.left, dest.right), std::max(dest.top, dest.bottom)};
    if (image.width <= 0 || image.height <= 0 || d.Width() == 0 || d.Height() == 0) return;
    if (image.argb.size() < size_t(image.width) * size_t(image.height)) return;
    if (OffDevice(QRectF(QRectFromIntRect(d)).adjusted(-1, -1, 1, 1))) return;
    // The pixels are handed over as they are: TRasterImage keeps Qt's ARGB32 layout.
    Reach(QRectF(QRectFromIntRect(d)));
    const QImage view(reinterpret_cast<const uchar*>(image.argb.data()), image.width, image.height,
                      qsizetype(image.width) * 4, QImage::Format_ARGB32);
    painter_->save();
    const QImage* shown = raster_ ? &view : rasters_.Find(image);
    if (shown == nullptr) shown = &view;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Qt's PDF engine would otherwise store every picture as a JPEG.
    painter_->setRenderHint(QPainter::LosslessImageRendering, true);
    painter_->drawImage(QRectF(QRectFromIntRect(d)), *shown);
    painter_->restore();
}

void QtSurface::SetClipRect(const IntRect& rect)
{
    // The clip is stored in device pixels, so later changes of the mapping leave it where it is.
    state_.clip = DevRect(rect);
    ApplyClip();
}

void QtSurface::IntersectClipRect(const IntRect& logical)
{
    IntRect rect = DevRect(logical);
    if (state_.clip) {
        const IntRect& c = *state_.clip;
        // Rectangles that do not meet give an inverted result: 0 to 50 with 60 to 90 becomes 60 to
        // 50. QRectFromIntRect turns that into an empty clip when Reach sets it.
        rect = {std::max(rect.left, c.left), std::max(rect.top, c.top), std::min(rect.right, c.right),
                std::min(rect.bottom, c.bottom)};
    }
    state_.clip = rect;
    ApplyClip();
}

void QtSurface::ClearClip()
{
    state_.clip.reset();
    ApplyClip();
}

// Copies the whole state: tools, colours, mapping, clip and current position. The painter itself
// is not saved.
void QtSurface::Save() { saved_.push_back(state_); }

void QtSurface::Restore()
{
    // A Restore without a matching Save does nothing.
    if (saved_.empty()) return;
    // Compared before the move below, which replaces the clip in force. If the clip is the same,
    // the painter can keep what it has.
    const bool clipChanged = saved_.back().clip != state_.clip;
    state_ = std::move(saved_.back());
    saved_.pop_back();
    if (clipChanged) ApplyClip();
}

} // namespace tabulon
