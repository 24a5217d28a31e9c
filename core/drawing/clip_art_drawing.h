#pragma once
// The clip-art step of a drawing pass: the picture named by the object's data block, drawn
// into the box with top-left corner (x, y). Pictures are read at every drawing.
#include <cstdint>

#include "core/drawing/label_document.h"
#include "core/drawing/surface.h"

namespace tabulon {

void DrawClipArt(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 int32_t x, int32_t y, int32_t width, int32_t height);

} // namespace tabulon
