#include "qt/surface/qt_surface.h"

#include <algorithm>
#include <optional>

#include <QPaintDevice>

#include "qt/surface/image_runs.h"
#include "qt/surface/pixel_runs.h"
#include "qt/surface/qt_rect.h"

namespace tabulon {

QRect QtSurface::DrawableArea() const
{
    const QPaintDevice* device = painter_->device();
    const QRect whole(0, 0, device->width(), device->height());
    const std::optional<IntRect> area = PaintArea();
    return area ? whole & QRectFromIntRect(*area) : whole;
}

std::optional<IntRect> QtSurface::VisibleArea() const
{
    if (!raster_ || !state_.mapping.IsIdentity() || !painter_->deviceTransform().isIdentity()) return std::nullopt;
    const QRect a = DrawableArea();
    return IntRect{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

bool QtSurface::OffDevice(const QRectF& extent) const
{
    return raster_ && !extent.intersects(QRectF(DrawableArea()));
}

QImage* QtSurface::RunImage() const
{
    if (!raster_ || state_.rop != RasterOp::CopyPen) return nullptr;
    QPaintDevice* device = painter_->device();
    if (device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    // A shared image would be copied for writing, away from the painter.
    if (!TakesRunsDirectly(*image) || !image->isDetached()) return nullptr;
    if (!painter_->deviceTransform().isIdentity() || painter_->opacity() != 1) return nullptr;
    // The painter's clip is the surface's, or one it does not know.
    if (painter_->hasClipping() && !PaintArea()) return nullptr;
    return image;
}

void QtSurface::FillRuns(std::span<const QRect> runs, const Brush& brush)
{
    if (runs.empty() || brush.kind == BrushKind::Hollow) return;
    // Hatch patterns written into the pixels have one device pixel a hatch pixel.
    QImage* image = RunImage();
    if (image && brush.kind != BrushKind::Solid && pixelStep_ != 1) image = nullptr;
    if (image) {
        const QRgb colour = FillColour(brush.color, true).rgb();
        if (brush.kind == BrushKind::Solid) {
            FillImageRuns(*image, runs, colour);
        } else {
            std::optional<QRgb> gap;
            if (state_.bkMode == BackgroundMode::Opaque) gap = FillColour(state_.bkColor, true).rgb();
            HatchImageRuns(*image, runs, brush.hatch, colour, gap, QPoint(state_.hatchOrigin.x, state_.hatchOrigin.y));
        }
        return;
    }
    painter_->setPen(Qt::NoPen);
    if (brush.kind == BrushKind::Solid) painter_->setBrush(FillColour(brush.color, true));
    else painter_->setBrush(HatchTile(brush, true));
    painter_->drawRects(runs.data(), int(runs.size()));
}

bool QtSurface::FillRectDirectly(const QRectF& rect, const Brush& brush)
{
    const QRect whole = rect.toRect();
    if (QRectF(whole) != rect || !RunImage()) return false;
    const QRect run = whole & DrawableArea();
    if (!run.isEmpty()) FillRuns(std::span(&run, 1), brush);
    return true;
}

bool QtSurface::DrawRoundedRuns(bool ellipse, const QRectF& rect, double rx, double ry)
{
    const int pw = PenWidth();
    const bool nullPen = state_.pen.style == PenStyle::Null;
    // One-pixel outlines lie on the pixels of their coordinates, which Qt's thin lines do best;
    // and Qt's shapes cost less than runs painted through it.
    if ((!nullPen && ThinPen()) || !RunImage()) return false;
    if (ellipse) {
        rx = rect.width() / 2;
        ry = rect.height() / 2;
    }
    const QRect area = DrawableArea();
    const Brush penColour{BrushKind::Solid, state_.pen.color};
    runs_.clear();
    if (nullPen || 2 * pw >= rect.width() || 2 * pw >= rect.height()) {
        // Filled with the brush, or all outline.
        RoundedBoxRuns({rect.left(), rect.top(), rect.right(), rect.bottom(), rx, ry}, area, runs_);
        FillRuns(runs_, nullPen ? state_.brush : penColour);
        return true;
    }
    // The outline lies inside the shape, its outer edge on the shape's edge, and the brush
    // fills what it encloses: XOR and NOT touch every pixel once.
    const double inset = pw / 2.0;
    const RoundedBox line{rect.left() + inset, rect.top() + inset, rect.right() - inset, rect.bottom() - inset,
                          std::max(0.0, rx - inset), std::max(0.0, ry - inset)};
    rightRuns_.clear();
    insideRuns_.clear();
    RoundedOutlineRuns(line, pw, area, runs_, rightRuns_, insideRuns_);
    FillRuns(insideRuns_, state_.brush);
    FillRuns(runs_, penColour);
    FillRuns(rightRuns_, penColour);
    return true;
}

} // namespace tabulon
