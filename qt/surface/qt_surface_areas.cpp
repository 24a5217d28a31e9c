// Kept areas: pixels of the image a surface paints on, copied out and back row by row, so a
// label drawn once can be repeated in another cell exactly as drawing it there would.
#include <cstring>

#include "qt/surface/qt_surface.h"

namespace tabulon {

namespace {

class KeptPixels : public SurfaceArea {
public:
    explicit KeptPixels(QImage pixels) : pixels(std::move(pixels)) {}
    QImage pixels;
};

} // namespace

QImage* QtSurface::PixelImage() const
{
    if (!raster_) return nullptr;
    QPaintDevice* device = painter_->device();
    if (device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (!image->isDetached() || image->devicePixelRatio() != 1) return nullptr;
    if (!painter_->deviceTransform().isIdentity()) return nullptr;
    return image;
}

std::shared_ptr<const SurfaceArea> QtSurface::KeepArea(const IntRect& rect)
{
    // A page drawn in bands holds only the band's pixels.
    if (limit_) return nullptr;
    const QImage* image = PixelImage();
    const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (!image || area.isEmpty() || !image->rect().contains(area)) return nullptr;
    return std::make_shared<KeptPixels>(image->copy(area));
}

bool QtSurface::PutArea(const SurfaceArea& area, const IntRect& to)
{
    const auto* kept = dynamic_cast<const KeptPixels*>(&area);
    if (limit_) return false;
    QImage* image = PixelImage();
    if (!kept || !image || kept->pixels.format() != image->format()) return false;
    const QRect target(to.left, to.top, to.right - to.left, to.bottom - to.top);
    if (target.isEmpty() || target.width() > kept->pixels.width() || target.height() > kept->pixels.height()) {
        return false;
    }
    if (!image->rect().contains(target)) return false;
    // Whole bytes of a row: formats of less than a byte a pixel are put back only where
    // their rows start and end on a byte.
    const int depth = image->depth();
    if ((int64_t(target.left()) * depth) % 8 != 0 || (int64_t(target.width()) * depth) % 8 != 0) return false;
    const size_t offset = size_t(int64_t(target.left()) * depth / 8);
    const size_t bytes = size_t(int64_t(target.width()) * depth / 8);
    for (int row = 0; row < target.height(); ++row) {
        std::memcpy(image->scanLine(target.top() + row) + offset, kept->pixels.constScanLine(row), bytes);
    }
    return true;
}

} // namespace tabulon
