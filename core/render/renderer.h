#pragma once
// The one routine that paints a layout's objects onto a surface, in list order, through the
// view mapping the caller has set up: the database window's picture (mode 1), the design
// canvas (mode 2), print and preview (mode 3). Only mode 3 prints record values and serial
// numbers.
#include <cstdint>

#include "core/base/rect.h"
#include "core/model/label_document.h"
#include "core/render/render_context.h"
#include "core/render/style_drawing.h"
#include "core/surface/surface.h"

namespace tabulon {

// serialCounter is -1 on the canvas and in the database window, the label's running number
// when printing. Text and serial-text objects get their bounds from the box they were drawn
// in, so the document changes.
void DrawObjects(Surface& surface, TLabelDocument& document, int mode, int32_t serialCounter,
                 const TRenderContext& context);

// After a text or serial text was drawn in box (device pixels): x2 and y1 of its bounds
// follow the box's size; the bottom-left corner x1, y2 is the anchor and stays.
void UpdateTextBounds(const TLabelDocument& document, TLabelObject& object, const IntRect& box);

} // namespace tabulon
