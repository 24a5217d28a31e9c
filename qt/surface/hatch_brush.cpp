#include "qt/surface/hatch_brush.h"

#include <QImage>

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
    QImage tile(kHatchCell, kHatchCell, QImage::Format_ARGB32_Premultiplied);
    const QRgb line = lineColor.rgb();
    const QRgb gap = background ? background->rgb() : qRgba(0, 0, 0, 0);
    for (int y = 0; y < kHatchCell; ++y) {
        for (int x = 0; x < kHatchCell; ++x) tile.setPixel(x, y, HatchCovers(pattern, x, y) ? line : gap);
    }
    return QBrush(tile);
}

} // namespace tabulon
