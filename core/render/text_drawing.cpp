#include "core/render/text_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/base/rounding.h"
#include "core/model/view_mapping.h"
#include "core/render/style_drawing.h"

namespace tabulon {

namespace {

// A font size scaled to the surface; a damaged record's size cannot wrap around.
int16_t ScaledFontSize(int16_t size, double scale)
{
    return static_cast<int16_t>(std::clamp(RoundToInt32(size * scale), -32767, 32767));
}

void DrawTextBox(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                 std::string_view text, IntRect& box, const TObjectStyle& style,
                 BackgroundMode backgroundMode, int mode, uint32_t alignFlag)
{
    LogFont font = style.Font;
    const double scale = DeviceScale(d, mode);
    font.Height = ScaledFontSize(font.Height, scale);
    font.Width = ScaledFontSize(font.Width, scale);

    surface.SetTextAlign(kAlignLeft | kAlignTop);
    surface.SetFont(font);
    surface.SetTextColor(style.TextColor);
    surface.SetBkMode(backgroundMode);

    IntRect measured{x, y, x, y};
    surface.DrawText(text, measured, alignFlag | kDtWordBreak | kDtNoClip | kDtCalcRect);
    int32_t left = measured.left, top = measured.top;
    SnapToGridPoint(d, left, top);
    // A snapped corner may lie inside the measured box; the box still keeps room for the
    // whole text, or word breaking would push lines out below it.
    const int32_t w = std::max(std::abs(left - measured.right), measured.right - measured.left);
    const int32_t h = std::max(std::abs(top - measured.bottom), measured.bottom - measured.top);

    box = {x, y - h, x + w, y};
    IntRect drawBox = box;
    surface.DrawText(text, drawBox, alignFlag | kDtWordBreak | kDtNoClip);
    surface.SetSystemFont();
}

} // namespace

void DrawTextAt(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                std::string_view text, IntRect& box, const TObjectStyle& style,
                BackgroundMode backgroundMode, int mode, bool utf8)
{
    DrawTextBox(surface, d, x, y, text, box, style, backgroundMode, mode, utf8 ? kDtLeft | kDtUtf8 : kDtLeft);
}

void DrawTextCentered(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                      std::string_view text, IntRect& box, const TObjectStyle& style,
                      BackgroundMode backgroundMode, int mode)
{
    if (text.size() == 12) {
        std::string grouped;
        grouped += text[0];
        grouped += ' ';
        grouped += text.substr(1, 5);
        grouped += ' ';
        grouped += text.substr(6, 5);
        grouped += ' ';
        grouped += text[11];
        DrawTextBox(surface, d, x, y, grouped, box, style, backgroundMode, mode, kDtCenter);
        return;
    }
    DrawTextBox(surface, d, x, y, text, box, style, backgroundMode, mode, kDtCenter);
}

} // namespace tabulon
