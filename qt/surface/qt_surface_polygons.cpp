#include "qt/surface/qt_surface.h"

#include <algorithm>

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

// The corners without the repeats of a corner right after itself, which add nothing to what
// a vector page shows but a path element each: a damaged layout's polygon of 101 equal
// corners is written as two. At least two are kept, so such a polygon still draws as it did.
std::vector<IntPoint> WithoutRepeats(std::span<const IntPoint> polygon)
{
    std::vector<IntPoint> kept;
    kept.reserve(polygon.size());
    for (const IntPoint& p : polygon) {
        if (kept.empty() || p != kept.back()) kept.push_back(p);
    }
    if (kept.size() == 1) kept.push_back(kept.front());
    return kept;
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
    std::vector<std::vector<IntPoint>> shortened;  // what the spans of a vector page point at
    if (!raster_) shortened.reserve(counts.size());
    size_t next = 0;
    for (int32_t count : counts) {
        if (count < 0 || size_t(count) > points.size() - next) break;
        if (count >= 2) {
            const auto polygon = points.subspan(next, size_t(count));
            // On pixels every corner is drawn as it comes (a raster operation may undo a
            // pixel drawn twice), so only a vector page loses the repeats.
            if (raster_) {
                polygons.push_back(polygon);
            } else {
                shortened.push_back(WithoutRepeats(polygon));
                polygons.push_back(shortened.back());
            }
        }
        next += size_t(count);
    }
    if (polygons.empty()) return;
    if (OffDevice(PointExtent(points.first(next), PenWidth() + 2.0))) return;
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
            if (raster_ && ThinPen()) {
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
    if (OffDevice(PointExtent(points, PenWidth() + 2.0))) return;
    if (!BeginRop()) return;
    ReachPoints(points, PenWidth());
    if (raster_ && ThinPen()) {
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
