#include "qt/surface/qt_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainterPath>

namespace tabulon {

namespace {

// Qt's angle (degrees, counter-clockwise from three o'clock) of the point where the ray
// from the ellipse's centre through p meets it. Qt places angles on an ellipse as on the
// circle it is stretched from, so the ray's direction is unstretched first.
double EllipseAngle(const QRectF& ellipse, IntPoint p)
{
    const QPointF centre = ellipse.center();
    const double rx = ellipse.width() / 2, ry = ellipse.height() / 2;
    const double dx = p.x - centre.x(), dyUp = centre.y() - p.y;
    if (rx <= 0 || ry <= 0) return std::atan2(dyUp, dx) * 180 / std::numbers::pi;
    return std::atan2(dyUp / ry, dx / rx) * 180 / std::numbers::pi;
}

// From start counter-clockwise to end: more than 0 and at most a whole turn.
double Sweep(double start, double end)
{
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0) sweep += 360.0;
    return sweep;
}

} // namespace

void QtSurface::Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawArc(ArcKind::Open, l, t, r, b, {x1, y1}, {x2, y2});
}

void QtSurface::Pie(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawArc(ArcKind::Pie, l, t, r, b, {x1, y1}, {x2, y2});
}

void QtSurface::Chord(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    DrawArc(ArcKind::Chord, l, t, r, b, {x1, y1}, {x2, y2});
}

void QtSurface::DrawArc(ArcKind kind, int32_t l, int32_t t, int32_t r, int32_t b, IntPoint start, IntPoint end)
{
    if (!IsActive()) return;
    const IntRect box = DevRect({l, t, r, b});
    const IntRect ordered{std::min(box.left, box.right), std::min(box.top, box.bottom),
                          std::max(box.left, box.right), std::max(box.top, box.bottom)};
    const double width = double(ordered.right) - ordered.left, height = double(ordered.bottom) - ordered.top;
    if (width <= 0 || height <= 0) return;
    const bool outlined = state_.pen.style != PenStyle::Null;
    if (kind == ArcKind::Open && !outlined) return;
    const double margin = PenWidth() + 2.0;
    if (OffDevice(QRectF(ordered.left - margin, ordered.top - margin, width + 2 * margin, height + 2 * margin))) return;
    if (!BeginRop()) return;
    Reach(QRectF(ordered.left, ordered.top, width, height));

    // The curve lies where Ellipse puts its outline: inside the box, its outer edge on the
    // box's edge, one-pixel curves on raster images on the pixels of their coordinates.
    const QRectF whole(ordered.left, ordered.top, width, height);
    const int pw = PenWidth();
    const double inset = pw / 2.0 - (raster_ && pw == 1 ? 0.5 : 0.0);
    const QRectF outline = outlined ? QRectF(whole.left() + inset, whole.top() + inset, std::max(0.0, width - pw),
                                             std::max(0.0, height - pw))
                                    : whole;
    const IntPoint from = Dev(start.x, start.y), to = Dev(end.x, end.y);
    const double startAngle = EllipseAngle(outline, from);
    const double sweep = Sweep(startAngle, EllipseAngle(outline, to));

    QPainterPath path;
    if (kind == ArcKind::Pie) path.moveTo(outline.center());
    else path.arcMoveTo(outline, startAngle);
    path.arcTo(outline, startAngle, sweep);
    if (kind != ArcKind::Open) {
        path.closeSubpath();
        PaintFill(path, state_.brush, true);
    }
    if (outlined) {
        painter_->setPen(MakeQPen(true));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawPath(path);
    }
    EndRop();
}

} // namespace tabulon
