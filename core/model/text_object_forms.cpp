/*
 * Checks what was typed into the object dialogs, converts multi-line text between its edited and
 * stored forms, and supplies the dialogs' first contents. Both form checks list their texts with
 * control and range, and FirstRefused runs IsWholeNumberInRange down that list. StoredText and
 * FitsStoredText count bytes by the same rules, so the two have to be changed together.
 */
#include "core/model/text_object_forms.h"

#include <array>
#include <span>
#include <string>
#include <utility>

namespace tabulon {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The order of checks decides which control is reported when several are out of range.
std::optional<TRangeRefusal> FirstRefused(std::span<const std::pair<std::string, TRangeRefusal>> checks)
{
    for (const auto& [text, range] : checks) {
        if (!IsWholeNumberInRange(text, range.Min, range.Max)) return range;
    }
    return std::nullopt;
}

} // namespace

bool IsWholeNumberInRange(std::string_view text, int32_t min, int32_t max)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // One sign at most is taken, and digits must follow it directly: "-", "- 5" and "+-5" are
    // refused, as is a text of blanks only.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Past any range of a dialog; stops before the sum could overflow.
        if (value > int64_t{1} << 40) return false;
    }
    if (negative) value = -value;
    // Compared in 64 bits, so 3000000000 is seen as too large instead of wrapping into the range.
    return value >= min && value <= max;
}

std::optional<TRangeRefusal> CheckDbFieldForm(const TDbFieldParams& form)
{
    // Each entry is the text, then control number, minimum and maximum. Name is not checked, so an
    // empty one passes.
    const std::array<std::pair<std::string, TRangeRefusal>, 2> checks{{
        {form.Length.Text(), {106, 1, 255}},
        {form.Height.Text(), {109, 20, 72}},
    }};
    return FirstRefused(checks);
}

std::optional<TRangeRefusal> CheckSerialForm(const TSerialTextParams& form)
{
    // Start and increment must be whole here, so "1.5" is refused even though FormatSerialText
    // parses both as real numbers.
    const std::array<std::pair<std::string, TRangeRefusal>, 3> checks{{
        {form.Start.Text(), {101, -200000000, 200000000}},
        {form.Length.Text(), {120, 1, 15}},
        {form.Increment.Text(), {121, -10000000, 10000000}},
    }};
    return FirstRefused(checks);
}

std::string TextForEditing(std::string_view stored)
{
    std::string out;
    out.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        // Only the full pair is shortened; a lone CR or LF is copied as it stands.
        if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') {
            out += '\n';
            ++i;
        } else {
            out += stored[i];
        }
    }
    return out;
}

std::string StoredText(std::string_view edited)
{
    std::string out;
    for (size_t i = 0; i < edited.size(); ++i) {
        const char c = edited[i];
        if (c == '\r' || c == '\n') {
            // Ends the whole loop, not just this break: with 254 bytes written a line break would
            // need 256, so the result stays at 254 and nothing after it is taken.
            if (out.size() + 2 > kTextEditMaxBytes) break;
            out += "\r\n";
            // Skips the LF of a CR LF, which would otherwise be stored as a second line break.
            if (c == '\r' && i + 1 < edited.size() && edited[i + 1] == '\n') ++i;
        } else {
            if (out.size() + 1 > kTextEditMaxBytes) break;
            out += c;
        }
    }
    return out;
}

// Counts without building the text: 253 characters and one line break make 255 and fit, 254 and a
// line break do not.
bool FitsStoredText(std::string_view edited)
{
    size_t bytes = 0;
    for (size_t i = 0; i < edited.size(); ++i) {
        const char c = edited[i];
        if (c == '\r' || c == '\n') {
            bytes += 2;
            if (c == '\r' && i + 1 < edited.size() && edited[i + 1] == '\n') ++i;
        } else {
            ++bytes;
        }
    }
    return bytes <= kTextEditMaxBytes;
}

TDbFieldParams StartupDbFieldForm()
{
    TDbFieldParams f;
    f.Name.SetText("Enter Field Name");
    f.Length.SetText("12");
    f.Height.SetText("20");
    return f;
}

// PadNone has to be set, since a block with no padding button on is padded with zeros. The length
// of 6 therefore has no effect until another padding is chosen.
TSerialTextParams StartupSerialForm()
{
    TSerialTextParams f;
    f.Start.SetText("1");
    f.Length.SetText("6");
    f.Increment.SetText("1");
    f.PadNone = 1;
    return f;
}

TBarCodeParams StartupBarCodeForm()
{
    TBarCodeParams f;
    f.Code39 = 1;
    f.PrintDigits = 1;
    f.CheckDigit = 1;
    f.StartStop = 1;
    f.XScale.SetText("1");
    f.YScale.SetText("1");
    f.Ratio.SetText("2.5");
    return f;
}

std::array<uint8_t, 256> StartupTextForm()
{
    // The zero fill supplies the terminator after the blank.
    std::array<uint8_t, 256> f{};
    f[0] = ' ';
    return f;
}

} // namespace tabulon
