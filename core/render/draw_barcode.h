#pragma once
// The bar code step of the renderer: encodes the object's data and draws one filled
// rectangle per bar, then the human-readable text when print digits is exactly 1.
#include "core/model/label_document.h"
#include "core/surface/surface.h"

namespace tabulon {

// The bars stand on the line y1 of the object's bounds and start at x1, with no quiet zone;
// their sizes are world units, so the view mapping alone scales them. The text hangs from
// (x1, y2) in the object's style. The renderer has selected the style's pen and brush and
// restores its own afterwards. Empty data, or a symbology number past 3, draws nothing.
void DrawBarCode(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 const TObjectStyle& style, int mode);

} // namespace tabulon
