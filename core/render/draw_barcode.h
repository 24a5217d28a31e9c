#pragma once
// The bar code step of the renderer: encodes the object's data and draws one filled
// rectangle per bar, then the human-readable text when print digits is exactly 1.
#include "core/model/label_document.h"
#include "core/render/render_context.h"
#include "core/surface/surface.h"

namespace tabulon {

// The bars stand on the line y1 of the object's bounds and start at x1, with no quiet zone;
// their sizes are world units, so the view mapping alone scales them. The text hangs from
// (x1, y2) in the object's style. The renderer has selected the style's pen and brush and
// restores its own afterwards. Empty data draws nothing.
//
// The added symbologies draw the library's shapes standing on y1 from x1 the same way, their
// data merged with the record's fields when printing; data they refuse draws nothing and
// goes to the context's report. A symbology number that no symbology has draws a crossed
// box with "unknown bar code" in the object's bounds.
void DrawBarCode(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 const TObjectStyle& style, int mode, const TRenderContext& context = {});

} // namespace tabulon
