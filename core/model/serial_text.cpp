/*
 * Builds a label's serial text: the dialog's text fields are parsed, the number is computed from
 * the label counter and padded, then prefix and suffix are joined on.
 */
#include "core/model/serial_text.h"

#include <algorithm>

#include "core/base/fixed_text.h"
#include "core/base/rounding.h"

namespace tabulon {

namespace {

// A length read from a file may be anything; no text the program shows is longer than this.
constexpr int32_t kMaxSerialWidth = 255;

} // namespace

// A button counts only when exactly 1, and blank wins over none. PadZero is not read: with neither
// of the others set, zeros are used.
SerialPadding SerialPaddingOf(const TSerialTextParams& p)
{
    if (p.PadBlank == 1) return SerialPadding::Blank;
    if (p.PadNone == 1) return SerialPadding::None;
    return SerialPadding::Zero;
}

std::string FormatSerialText(const TSerialTextParams& p, int32_t counter)
{
    const std::string startText = p.Start.Text();
    if (counter < 0) return p.Prefix.Text() + "," + startText + "," + p.Suffix.Text();

    const double start = ParseRealText(startText);
    const double increment = ParseRealText(p.Increment.Text());
    const int32_t width = std::min(ParseIntText(p.Length.Text()), kMaxSerialWidth);
    // Rounded once, after the multiplication: start 1 and increment 0.4 at counter 2 give 1.8,
    // hence 2.
    const int32_t n = RoundToInt32(start + increment * counter);

    std::string number = std::to_string(n);
    const SerialPadding padding = SerialPaddingOf(p);
    // The signed comparison makes a zero or negative width skip the padding. With width 6 and
    // zeros, -5 becomes 0000-5.
    if (padding != SerialPadding::None && int32_t(number.size()) < width) {
        const char fill = padding == SerialPadding::Zero ? '0' : ' ';
        number.insert(0, size_t(width) - number.size(), fill);
    }
    return p.Prefix.Text() + number + p.Suffix.Text();
}

} // namespace tabulon
