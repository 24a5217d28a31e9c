#pragma once
// The clip-art step of a drawing pass: the picture named by the object's data block, drawn
// into the box with top-left corner (x, y). Pictures are read at every drawing (within a pass
// or print job the image library may keep what it decoded).
#include <cstdint>

#include "core/picture/image_library_link.h"
#include "core/model/label_document.h"
#include "core/surface/surface.h"

namespace tabulon {

// Without a link the picture draws nothing.
void DrawClipArt(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 int32_t x, int32_t y, int32_t width, int32_t height, TImageLibraryLink* pictures);

} // namespace tabulon
