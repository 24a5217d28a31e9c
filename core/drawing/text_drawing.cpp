/*
 * Draws a text with its font scaled for the output device and reports the box it took up. Both
 * public functions go through DrawTextBox, which measures the text, derives the box and then draws
 * into it; they differ in the alignment and in the regrouping of 12-character texts.
 */
#include "core/drawing/text_drawing.h"

#include <cstdlib>
#include <string>

#include "core/base/rounding.h"
#include "core/design/view_mapping.h"
#include "core/drawing/style_drawing.h"

namespace tabulon {

namespace {

void DrawTextBox(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                 std::string_view text, IntRect& box, const TObjectStyle& style,
                 BackgroundMode backgroundMode, int mode, uint32_t alignFlag)
{
    LogFont font = style.Font;
    const double scale = DeviceScale(d, mode);
    font.Height = static_cast<int16_t>(RoundToInt32(font.Height * scale));
    font.Width = static_cast<int16_t>(RoundToInt32(font.Width * scale));

    surface.SetTextAlign(kAlignLeft | kAlignTop);
    surface.SetFont(font);
    surface.SetTextColor(style.TextColor);
    surface.SetBkMode(backgroundMode);

    // With kDtCalcRect the call only measures and draws nothing. Width and height are then taken
    // from the snapped corner, so if snapping moves left from 103 to 100 and right is 150, the
    // width is 50 and not 47.
    IntRect measured{x, y, x, y};
    surface.DrawText(text, measured, alignFlag | kDtWordBreak | kDtNoClip | kDtCalcRect);
    int32_t left = measured.left, top = measured.top;
    SnapToGridPoint(d, left, top);
    const int32_t w = std::abs(left - measured.right);
    const int32_t h = std::abs(top - measured.bottom);

    // y is the bottom edge and the box grows upwards: x 10, y 50, width 40 and height 12 give 10,
    // 38, 50, 50. Drawing uses a copy, so the box handed back stays as computed.
    box = {x, y - h, x + w, y};
    IntRect drawBox = box;
    surface.DrawText(text, drawBox, alignFlag | kDtWordBreak | kDtNoClip);
    surface.SetSystemFont();
}

} // namespace

void DrawTextAt(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                std::string_view text, IntRect& box, const TObjectStyle& style,
                BackgroundMode backgroundMode, int mode)
{
    DrawTextBox(surface, d, x, y, text, box, style, backgroundMode, mode, kDtLeft);
}

void DrawTextCentered(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                      std::string_view text, IntRect& box, const TObjectStyle& style,
                      BackgroundMode backgroundMode, int mode)
{
    // Twelve characters are split 1-5-5-1, so "012345678905" is drawn as "0 12345 67890 5". The
    // test looks at the length alone, so any other text of 12 characters is spaced out too.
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
