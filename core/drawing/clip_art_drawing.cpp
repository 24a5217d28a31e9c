#include "core/drawing/clip_art_drawing.h"

namespace tabulon {

// Pictures are not decoded yet: the box stays empty.
void DrawClipArt(Surface&, const TLabelDocument&, const TLabelObject&, int32_t, int32_t, int32_t,
                 int32_t)
{
}

} // namespace tabulon
