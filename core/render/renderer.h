#pragma once
// The one routine that paints a layout's objects onto a surface, in list order, through the
// view mapping the caller has set up: the database window's picture (mode 1), the design
// canvas (mode 2), print and preview (mode 3). Only mode 3 prints record values and serial
// numbers.
#include <cstdint>
#include <functional>
#include <span>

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

// Whether the object shows a record's value or a serial number, so that it draws differently
// on each label.
bool ShowsRecord(const TLabelObject& object);
// How many objects from the first on draw alike on every label of a page: none of them
// shows a record's value or a serial number. What they draw in one cell, repeated in another
// at a whole-pixel offset, is what drawing them there would give.
size_t LabelIndependentPrefix(const TLabelDocument& document);
// Whether the object's pixels are the same whatever was drawn before it, and what it leaves
// on the surface for later objects is what TObjectPass's LeaveState puts there: it may be
// drawn apart from its neighbours in the list.
bool DrawsInAnyOrder(const TLabelObject& object);

// One pass over the objects in list order that draws those whose part is Drawn (part[i] for
// object i; objects past its end are not drawn). Database fields keep their numbers among
// all of the list's fields.
struct TObjectPass {
    std::span<const uint8_t> Part;
    uint8_t Drawn = 0;
    // The objects left out leave behind what drawing them would (the background colour and
    // mode of a hatched style, a text's transparent background), so that the objects drawn
    // see the surface as drawing the whole list shows it to them.
    bool LeaveState = false;
    // Called after each object drawn (or left out as outside the surface's visible area).
    std::function<void(size_t)> After;
};
void DrawObjectPass(Surface& surface, TLabelDocument& document, int mode, int32_t serialCounter,
                    const TRenderContext& context, const TObjectPass& pass);

// After a text or serial text was drawn in box (device pixels): x2 and y1 of its bounds
// follow the box's size; the bottom-left corner x1, y2 is the anchor and stays.
void UpdateTextBounds(const TLabelDocument& document, TLabelObject& object, const IntRect& box);

} // namespace tabulon
