/*
 * Draws a text with the bottom-left corner of its box at a device point. The public functions pick
 * the alignment, the encoding flag and the fit width and hand over to DrawTextBox, which scales a
 * copy of the style's font, has the surface measure the text, shrinks the font if a width limit is
 * passed, and draws with the size found. Measuring and drawing must use the same font and the same
 * flags apart from kDtCalcRect, or the box would not match the text. Afterwards the system font is
 * selected again, but the text colour, background mode and alignment are not put back.
 */
#include "core/render/text_drawing.h"

#include <algorithm>
#include <cmath>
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
    // The clamp comes before the cast: 20000 at scale 2 gives 40000 and is held at 32767, where
    // the bare cast would give -25536. The sign of the size is kept.
    return static_cast<int16_t>(std::clamp(RoundToInt32(size * scale), -32767, 32767));
}

// The smallest font a text is shrunk to: 4 points, in the surface's pixels.
double MinimumFontHeight(const TLabelDocument& d, double scale)
{
    // A point is 1/72 inch, so at 96 pixels per inch and scale 1 this is 5.33 pixels, which
    // ShrinkToWidth rounds up to 6.
    return 4.0 / 72.0 * d.ScreenPpiY * scale;
}

// Scales the font down until the measured text is no wider than fitWidth, or the font is at
// its smallest. Glyphs do not shrink exactly in proportion, so each try measures again.
void ShrinkToWidth(Surface& surface, LogFont& font, IntRect& measured, std::string_view text, uint32_t flags,
                   int32_t fitWidth, double minimum)
{
    // Measuring overwrites the rectangle, so its starting point is kept for the next try.
    const int32_t x = measured.left, y = measured.top;
    // The loop works on magnitudes; the sign is put back on every new height.
    const int32_t sign = font.Height < 0 ? -1 : 1;
    const int32_t height0 = std::abs(int32_t(font.Height)), width0 = std::abs(int32_t(font.Width));
    // A height of 0 cannot be scaled down and would be the divisor of the width below.
    if (height0 == 0) return;
    const int32_t smallest = std::max(1, int32_t(std::ceil(minimum)));
    int32_t height = height0;
    // A font already at or below the smallest height is left alone, never enlarged. After 12
    // tries, or at the smallest height, the text may still be wider than fitWidth.
    for (int tries = 0; tries < 12 && measured.right - measured.left > fitWidth && height > smallest; ++tries) {
        const double ratio = double(fitWidth) / std::max(1, measured.right - measured.left);
        // A text 200 wide that has to fit 150 takes a height of 20 to 15. The height drops by at
        // least one pixel each time, so no try repeats the last one.
        const int32_t next = std::min(height - 1, int32_t(std::floor(height * ratio)));
        height = std::max(smallest, next);
        font.Height = static_cast<int16_t>(sign * height);
        if (font.Width != 0) {
            // The width is worked out from the original width and height, so rounding does not add
            // up over the tries: 8 by 20 at height 15 gives 6. It stays at least 1, because a
            // width of 0 is treated as unset by the test above.
            font.Width = static_cast<int16_t>((font.Width < 0 ? -1 : 1) * std::max(1, int32_t(std::lround(double(width0) * height / height0))));
        }
        surface.SetFont(font);
        // Measuring starts again from an empty rectangle, as the first measurement did, so the
        // last try's size has no influence.
        measured = {x, y, x, y};
        surface.DrawText(text, measured, flags);
    }
}

void DrawTextBox(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                 std::string_view text, IntRect& box, const TObjectStyle& style,
                 BackgroundMode backgroundMode, int mode, uint32_t alignFlag, int32_t fitWidth = 0)
{
    // A copy, so that scaling and shrinking leave the style's own font as it was for the next
    // drawing.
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
    if (fitWidth > 0 && measured.right - measured.left > fitWidth) {
        ShrinkToWidth(surface, font, measured, text, alignFlag | kDtWordBreak | kDtNoClip | kDtCalcRect, fitWidth,
                      MinimumFontHeight(d, scale));
    }
    // The corner is snapped in copies, because the size below needs the measured corner as well.
    int32_t left = measured.left, top = measured.top;
    SnapToGridPoint(d, left, top);
    // A snapped corner may lie inside the measured box; the box still keeps room for the
    // whole text, or word breaking would push lines out below it.
    const int32_t w = std::max(std::abs(left - measured.right), measured.right - measured.left);
    // With top 100 and bottom 120, a top snapped to 96 gives a height of 24, while one snapped to
    // 104 would give 16 and the measured 20 is used.
    const int32_t h = std::max(std::abs(top - measured.bottom), measured.bottom - measured.top);

    // The text was measured downwards from y but stands on it: with y 100 and a height of 24 the
    // box runs from 76 to 100. Snapping changes the size of the box, not its bottom-left corner.
    box = {x, y - h, x + w, y};
    // DrawText gets its own rectangle, so the box handed to the caller stays as computed whatever
    // the call does to it.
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

void DrawTextFitted(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                    std::string_view text, IntRect& box, const TObjectStyle& style,
                    BackgroundMode backgroundMode, int mode, int32_t fitWidth, bool utf8)
{
    DrawTextBox(surface, d, x, y, text, box, style, backgroundMode, mode, utf8 ? kDtLeft | kDtUtf8 : kDtLeft, fitWidth);
}

void DrawTextCentered(Surface& surface, const TLabelDocument& d, int32_t x, int32_t y,
                      std::string_view text, IntRect& box, const TObjectStyle& style,
                      BackgroundMode backgroundMode, int mode)
{
    // The length alone decides, digits or not: "012345678905" becomes "0 12345 67890 5". The utf8
    // flag is not passed here, so a byte counts as a character.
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
