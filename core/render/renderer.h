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
// The same for the objects from index first up to (not including) last; the objects before
// first hold no database field (their numbering starts at first).
void DrawObjectRange(Surface& surface, TLabelDocument& document, int mode, int32_t serialCounter,
                     const TRenderContext& context, size_t first, size_t last);

// How many objects from the first on draw alike on every label of a page: none of them
// shows a record's value or a serial number. What they draw in one cell, repeated in another
// at a whole-pixel offset, is what drawing them there would give.
size_t LabelIndependentPrefix(const TLabelDocument& document);
// Whether the object draws alike on every label: it shows no record's value or serial number.
bool DrawsAlikeOnEveryLabel(const TLabelObject& object);
// Whether any of the first count objects fills with a hatch pattern, which lies on the
// device's absolute 8-pixel grid (so repeating it elsewhere needs the same place in the grid).
bool PrefixHatches(const TLabelDocument& document, size_t count);

// After a text or serial text was drawn in box (device pixels): x2 and y1 of its bounds
// follow the box's size; the bottom-left corner x1, y2 is the anchor and stays.
void UpdateTextBounds(const TLabelDocument& document, TLabelObject& object, const IntRect& box);

} // namespace tabulon
