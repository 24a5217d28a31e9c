#pragma once
// The eight handles around the selection and the erasing of the canvas around a frame.
#include "core/base/colour.h"
#include "core/base/rect.h"
#include "core/model/label_document.h"
#include "core/surface/surface.h"

namespace tabulon {

// Converts SelectionWorld to canvas pixels, orders it into SelectionFrame and ReferenceFrame,
// and inverts an 8 x 8 pixel square around each corner and edge midpoint. Drawing the
// handles twice removes them.
void DrawSelectionHandles(Surface& surface, TLabelDocument& document);

// Fills the canvas rectangle enlarged by 6 pixels on every side (device offsets taken off)
// with the screen colour, no outline, copy raster operation.
void EraseAround(Surface& surface, const TLabelDocument& document, const RealRect& canvasRect,
                 TColorRef screenColor);

} // namespace tabulon
