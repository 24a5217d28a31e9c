#pragma once
// The sixteen binary raster operations on Qt devices. Raster images have them all, bit for
// bit, as composition modes. Vector devices (PDF, printers) have none, so an operation draws
// the colour it would leave on white paper.
#include <optional>

#include <QColor>
#include <QPainter>

#include "core/surface/surface.h"

namespace tabulon {

QPainter::CompositionMode CompositionModeFor(RasterOp op);

// The colour that replaces drawing in color on a device without raster operations; none
// when the operation leaves white paper as it is.
std::optional<QColor> PaperColourFor(RasterOp op, const QColor& color);

} // namespace tabulon
