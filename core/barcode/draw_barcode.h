#pragma once
// The bar code step of the renderer: encodes the object's data and draws one filled
// rectangle per bar, then the human-readable text when print digits is exactly 1.
#include "core/drawing/label_document.h"
#include "core/drawing/surface.h"

namespace tabulon {

void DrawBarCode(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 const TObjectStyle& style, int mode);

} // namespace tabulon
