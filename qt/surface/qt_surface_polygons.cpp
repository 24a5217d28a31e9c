#include "qt/surface/qt_surface.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tabulon {

namespace {

QPolygonF Corners(std::span<const IntPoint> points, double offset)
{
    QPolygonF corners;
    corners.reserve(qsizetype(points.size()));
    for (const IntPoint& p : points) corners << QPointF(p.x + offset, p.y + offset);
    return corners;
}

} // namespace

void QtSurface::Polygon(std::span<const IntPoint> points)
{
    const int32_t count = static_cast<int32_t>(points.size());
    DrawPolygons(points, std::span<const int32_t>(&count, 1));
}

void QtSurface::PolyPolygon(std::span<const IntPoint> points, std::span<const int32_t> counts)
{
    DrawPolygons(points, counts);
}

void QtSurface::DrawPolygons(std::span<const IntPoint> logical, std::span<const int32_t> counts)
{
    if (!IsActive()) return;
    const std::span<const IntPoint> points = DevPoints(logical);
    // The polygons that the points hold, each of at least two corners.
    std::vector<std::span<const IntPoint>> polygons;
    size_t next = 0;
    for (int32_t count : counts) {
        if (count < 0 || size_t(count) > points.size() - next) break;
        if (count >= 2) polygons.push_back(points.subspan(next, size_t(count)));
        next += size_t(count);
    }
    if (polygons.empty()) return;
    if (!BeginRop()) return;
    ReachPoints(points.first(next), PenWidth());
    if (state_.brush.kind != BrushKind::Hollow) {
        QPainterPath area;
        area.setFillRule(state_.polyFillMode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
        for (const auto& polygon : polygons) {
            area.addPolygon(Corners(polygon, 0));
            area.closeSubpath();
        }
        PaintFill(area, state_.brush, true);
    }
    if (state_.pen.style != PenStyle::Null) {
        for (const auto& polygon : polygons) {
            if (raster_ && PenWidth() == 1) {
                for (size_t i = 0; i < polygon.size(); ++i) DrawSegment(polygon[i], polygon[(i + 1) % polygon.size()]);
            } else {
                painter_->setPen(MakeQPen(true));
                painter_->setBrush(Qt::NoBrush);
                painter_->drawPolygon(Corners(polygon, 0.5));
            }
        }
    }
    EndRop();
}

void QtSurface::Polyline(std::span<const IntPoint> logical)
{
    if (!IsActive() || logical.size() < 2 || state_.pen.style == PenStyle::Null) return;
    const std::span<const IntPoint> points = DevPoints(logical);
    if (!BeginRop()) return;
    ReachPoints(points, PenWidth());
    if (raster_ && PenWidth() == 1) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (points[i] != points[i + 1]) DrawSegment(points[i], points[i + 1]);
        }
    } else {
        painter_->setPen(MakeQPen(true));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawPolyline(Corners(points, 0.5));
    }
    EndRop();
}

} // namespace tabulon
