#include "core/render/clip_art_drawing.h"

#include <algorithm>
#include <string>

#include "core/render/picture_drawing.h"

namespace tabulon {

void DrawClipArt(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 int32_t x, int32_t y, int32_t width, int32_t height, TImageLibraryLink* pictures)
{
    if (pictures == nullptr) return;
    // The path up to its terminator; a block without one is read to its end.
    const char* text = reinterpret_cast<const char*>(object.Data.data());
    const std::string path(text, std::find(text, text + object.Data.size(), '\0'));
    int32_t naturalWidth = 0, naturalHeight = 0;
    DrawPicture(surface, document, *pictures, x, y, naturalWidth, naturalHeight, width, height, path);
}

} // namespace tabulon
