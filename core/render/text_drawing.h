#pragma once
// Text of the text-like objects: drawn with the bottom-left corner of its box at a device
// point, the box measured first with the surface's multi-line text drawing.
#include <string_view>

#include "core/base/rect.h"
#include "core/model/label_document.h"
#include "core/render/style_drawing.h"
#include "core/surface/surface.h"

namespace tabulon {

// Draws text (Windows-1252) whose box has its bottom-left corner at (x, y); box receives
// the drawn box. The style's font is scaled by DeviceScale for the mode. With utf8 the text
// is UTF-8 (a value of a data file merged as it is).
void DrawTextAt(Surface& surface, const TLabelDocument& document, int32_t x, int32_t y,
                std::string_view text, IntRect& box, const TObjectStyle& style,
                BackgroundMode backgroundMode, int mode, bool utf8 = false);

// The same, the font scaled down when the text is wider than fitWidth device pixels, so that
// it fits, but not below 4 points; fitWidth 0 or less draws it at its size.
void DrawTextFitted(Surface& surface, const TLabelDocument& document, int32_t x, int32_t y,
                    std::string_view text, IntRect& box, const TObjectStyle& style,
                    BackgroundMode backgroundMode, int mode, int32_t fitWidth, bool utf8 = false);

// The same with centred alignment; a text of exactly 12 characters is shown in the groups
// 1, 5, 5, 1 of a UPC-A number.
void DrawTextCentered(Surface& surface, const TLabelDocument& document, int32_t x, int32_t y,
                      std::string_view text, IntRect& box, const TObjectStyle& style,
                      BackgroundMode backgroundMode, int mode);

} // namespace tabulon
