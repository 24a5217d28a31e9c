#pragma once
// Decoded pictures between the core's TRasterImage and Qt's QImage; both keep 32-bit ARGB
// with straight alpha, rows top to bottom.
#include <QImage>

#include "core/surface/raster_image.h"

namespace tabulon {

TRasterImage RasterFromQImage(const QImage& image);

} // namespace tabulon
