#include "qt/surface/hatch_brush.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tabulon {

bool HatchCovers(HatchPattern pattern, int x, int y)
{
    const bool horizontal = y == 0;
    const bool vertical = x == 0;
    const bool forward = x == y;           // top left to bottom right
    const bool backward = x + y == kHatchCell - 1;  // bottom left to top right
    switch (pattern) {
    case HatchPattern::Horizontal: return horizontal;
    case HatchPattern::Vertical: return vertical;
    case HatchPattern::ForwardDiagonal: return forward;
    case HatchPattern::BackwardDiagonal: return backward;
    case HatchPattern::Cross: return horizontal || vertical;
    case HatchPattern::DiagonalCross: return forward || backward;
    }
    return false;
}

QBrush MakeHatchBrush(HatchPattern pattern, const QColor& lineColor,
                      std::optional<QColor> background)
{
    // An opaque tile is copied, a transparent one blended, which takes many times longer.
    QImage tile(kHatchCell, kHatchCell, background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const QRgb line = lineColor.rgb();
    const QRgb gap = background ? background->rgb() : qRgba(0, 0, 0, 0);
    for (int y = 0; y < kHatchCell; ++y) {
        for (int x = 0; x < kHatchCell; ++x) tile.setPixel(x, y, HatchCovers(pattern, x, y) ? line : gap);
    }
    return QBrush(tile);
}

namespace {

// The first multiple of 8 plus offset at or below v.
double GridStart(double v, int offset)
{
    return std::floor((v - offset) / kHatchCell) * kHatchCell + offset;
}

} // namespace

void PaintHatchLines(QPainter& painter, const QPainterPath& area, HatchPattern pattern,
                     const QColor& lineColor, double scale, QPointF origin)
{
    if (!(scale > 0)) return;
    const QRectF device = area.boundingRect().translated(-origin);
    if (device.isEmpty()) return;
    painter.save();
    painter.setClipPath(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // The grid's own coordinates from here on.
    painter.translate(origin);
    QPen pen(lineColor, scale);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The grid is worked out in hatch pixels and drawn in device pixels.
    const QRectF b(device.topLeft() / scale, device.size() / scale);
    const auto line = [&](double x1, double y1, double x2, double y2) {
        painter.drawLine(QPointF(x1 * scale, y1 * scale), QPointF(x2 * scale, y2 * scale));
    };
    // Lines run through the middles of the pixels HatchCovers names.
    const double top = b.top() - 1, bottom = b.bottom() + 1, left = b.left() - 1, right = b.right() + 1;
    const bool horizontal = pattern == HatchPattern::Horizontal || pattern == HatchPattern::Cross;
    const bool vertical = pattern == HatchPattern::Vertical || pattern == HatchPattern::Cross;
    const bool forward = pattern == HatchPattern::ForwardDiagonal || pattern == HatchPattern::DiagonalCross;
    const bool backward = pattern == HatchPattern::BackwardDiagonal || pattern == HatchPattern::DiagonalCross;
    // Straight lines only where their pixels lie inside the area's bounds: a renderer may
    // let a line on the clip's edge show.
    if (horizontal) {
        for (double y = GridStart(std::ceil(b.top() - 1e-9) + kHatchCell - 1, 0); y < b.bottom(); y += kHatchCell) {
            line(left, y + 0.5, right, y + 0.5);
        }
    }
    if (vertical) {
        for (double x = GridStart(std::ceil(b.left() - 1e-9) + kHatchCell - 1, 0); x < b.right(); x += kHatchCell) {
            line(x + 0.5, top, x + 0.5, bottom);
        }
    }
    if (forward) {  // pixel middles with x - y = c
        for (double c = GridStart(left - bottom, 0); c <= right - top; c += kHatchCell) {
            line(c + top, top, c + bottom, bottom);
        }
    }
    if (backward) {  // pixel middles with x + y = s + 1, s = 7 modulo 8
        for (double s = GridStart(left + top, kHatchCell - 1); s <= right + bottom; s += kHatchCell) {
            line(s + 1 - top, top, s + 1 - bottom, bottom);
        }
    }
    painter.restore();
}

} // namespace tabulon
