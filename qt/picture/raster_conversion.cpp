/*
 * Converts a QImage to straight 32-bit ARGB and copies it into a TRasterImage; a null image gives
 * an empty raster.
 */
#include "qt/picture/raster_conversion.h"

#include <cstring>

namespace tabulon {

TRasterImage RasterFromQImage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    TRasterImage raster{argb.width(), argb.height(), {}};
    raster.argb.resize(size_t(argb.width()) * size_t(argb.height()));
    const size_t rowBytes = size_t(argb.width()) * 4;
    for (int y = 0; y < argb.height(); ++y) {
        // Source rows are found through the QImage's own stride, while the raster's follow each
        // other without gaps.
        std::memcpy(raster.argb.data() + size_t(y) * size_t(argb.width()), argb.constScanLine(y), rowBytes);
    }
    return raster;
}

} // namespace tabulon
