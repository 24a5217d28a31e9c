/*
 * Turns bar code data into Code 39 bars and the text shown with them. EncodeCode39 first builds
 * the complete text, with any stars and check character, and then walks that text once, so the
 * added characters are drawn by the same loop as the data. Code39Index links a character to its
 * value and its table row for both steps. DrawCode39 encodes into a local pattern and hands it to
 * DrawBarPattern, while the text goes back to the caller.
 */
#include "core/barcode/code39.h"

#include "core/barcode/barcode_scales.h"

namespace tabulon {

namespace {

// Code 39 table checked against ANSI/AIM BC1-1995 (Code 39).
// Elements alternate bar, space, ..., bar. Bars: 0 = wide, 1 = narrow; spaces: 2 = wide,
// 4 = narrow.
constexpr uint8_t kCode39Table[44][9] = {
    {1, 4, 1, 2, 0, 4, 0, 4, 1},  // '0'
    {0, 4, 1, 2, 1, 4, 1, 4, 0},  // '1'
    {1, 4, 0, 2, 1, 4, 1, 4, 0},  // '2'
    {0, 4, 0, 2, 1, 4, 1, 4, 1},  // '3'
    {1, 4, 1, 2, 0, 4, 1, 4, 0},  // '4'
    {0, 4, 1, 2, 0, 4, 1, 4, 1},  // '5'
    {1, 4, 0, 2, 0, 4, 1, 4, 1},  // '6'
    {1, 4, 1, 2, 1, 4, 0, 4, 0},  // '7'
    {0, 4, 1, 2, 1, 4, 0, 4, 1},  // '8'
    {1, 4, 0, 2, 1, 4, 0, 4, 1},  // '9'
    {0, 4, 1, 4, 1, 2, 1, 4, 0},  // 'A'
    {1, 4, 0, 4, 1, 2, 1, 4, 0},  // 'B'
    {0, 4, 0, 4, 1, 2, 1, 4, 1},  // 'C'
    {1, 4, 1, 4, 0, 2, 1, 4, 0},  // 'D'
    {0, 4, 1, 4, 0, 2, 1, 4, 1},  // 'E'
    {1, 4, 0, 4, 0, 2, 1, 4, 1},  // 'F'
    {1, 4, 1, 4, 1, 2, 0, 4, 0},  // 'G'
    {0, 4, 1, 4, 1, 2, 0, 4, 1},  // 'H'
    {1, 4, 0, 4, 1, 2, 0, 4, 1},  // 'I'
    {1, 4, 1, 4, 0, 2, 0, 4, 1},  // 'J'
    {0, 4, 1, 4, 1, 4, 1, 2, 0},  // 'K'
    {1, 4, 0, 4, 1, 4, 1, 2, 0},  // 'L'
    {0, 4, 0, 4, 1, 4, 1, 2, 1},  // 'M'
    {1, 4, 1, 4, 0, 4, 1, 2, 0},  // 'N'
    {0, 4, 1, 4, 0, 4, 1, 2, 1},  // 'O'
    {1, 4, 0, 4, 0, 4, 1, 2, 1},  // 'P'
    {1, 4, 1, 4, 1, 4, 0, 2, 0},  // 'Q'
    {0, 4, 1, 4, 1, 4, 0, 2, 1},  // 'R'
    {1, 4, 0, 4, 1, 4, 0, 2, 1},  // 'S'
    {1, 4, 1, 4, 0, 4, 0, 2, 1},  // 'T'
    {0, 2, 1, 4, 1, 4, 1, 4, 0},  // 'U'
    {1, 2, 0, 4, 1, 4, 1, 4, 0},  // 'V'
    {0, 2, 0, 4, 1, 4, 1, 4, 1},  // 'W'
    {1, 2, 1, 4, 0, 4, 1, 4, 0},  // 'X'
    {0, 2, 1, 4, 0, 4, 1, 4, 1},  // 'Y'
    {1, 2, 0, 4, 0, 4, 1, 4, 1},  // 'Z'
    {1, 2, 1, 4, 1, 4, 0, 4, 0},  // '-'
    {0, 2, 1, 4, 1, 4, 0, 4, 1},  // '.'
    {1, 2, 0, 4, 1, 4, 0, 4, 1},  // ' '
    {1, 2, 1, 2, 1, 2, 1, 4, 1},  // '$'
    {1, 2, 1, 2, 1, 4, 1, 2, 1},  // '/'
    {1, 2, 1, 4, 1, 2, 1, 2, 1},  // '+'
    {1, 4, 1, 2, 1, 2, 1, 2, 1},  // '%'
    {1, 2, 1, 4, 0, 4, 0, 4, 1},  // '*'
};

enum : uint8_t { kWideBar = 0, kNarrowBar = 1, kWideSpace = 2, kNarrowSpace = 4 };

constexpr int kCheckModulus = 43;

// Widths in quarter-mils scaled by X scale: narrow 75, wide 168 (2.24 : 1), gap 110.
constexpr double kUnit = 0.25;
// At X scale 1 a narrow element is 75 x 0.25 = 18.75 wide, a wide one 42 and the gap 27.5.
constexpr double kNarrowUnits = 75.0;
constexpr double kWideUnits = 168.0;
constexpr double kGapUnits = 110.0;
constexpr double kHeight = 500.0;

char UpperCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

} // namespace

// The loop ends at 44 entries, so the string's terminator is never matched. Callers test for a
// miss first and then subtract 1 to get the character's value, which is also its table row.
int Code39Index(char ch)
{
    const char up = UpperCase(ch);
    for (int i = 0; i < 44; ++i) {
        if (kCode39Characters[i] == up) return i + 1;
    }
    return -1;
}

void EncodeCode39(const TBarCodeParams& params, TBarPattern& pattern, TBarCodeText& text)
{
    const TBarCodeScales scales = NormalizeBarCodeScales(params);
    const double u = kUnit * scales.XScale;
    const double narrow = kNarrowUnits * u;
    const double wide = kWideUnits * u;
    const double gap = kGapUnits * u;
    const double height = kHeight * scales.YScale;

    const std::string_view data = BarCodeData(params);
    const bool startStop = params.StartStop == 1;
    text.Clear();
    if (startStop) text.Append('*');
    text.Append(data);
    if (params.CheckDigit != 0) {
        int sum = 0;
        for (char ch : data) {
            const int index = Code39Index(ch);
            // Characters outside the table add nothing. A star typed in the data has the value 43,
            // which leaves the remainder unchanged.
            if (index >= 1) sum += index - 1;
        }
        // For "A1" the sum is 10 + 1 = 11, which picks 'B'. The remainder is at most 42, so the
        // check character is never the star.
        text.Append(kCode39Characters[sum % kCheckModulus]);
    }
    if (startStop) text.Append('*');

    pattern.Clear();
    for (char ch : text.View()) {
        const int index = Code39Index(ch);
        // A miss is -1 and would index before the start of the table.
        if (index < 1) continue;
        for (uint8_t element : kCode39Table[index - 1]) {
            switch (element) {
            case kWideBar: pattern.Bar(wide, height); break;
            case kNarrowBar: pattern.Bar(narrow, height); break;
            case kWideSpace: pattern.Space(wide); break;
            default: pattern.Space(narrow); break;
            }
        }
        // The gap follows each drawn character, the last one included.
        pattern.Space(gap);
    }
}

void DrawCode39(Surface& surface, const TLabelDocument& document, double x, double y,
                const TBarCodeParams& params, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodeCode39(params, pattern, text);
    DrawBarPattern(surface, document, x, y, pattern);
}

} // namespace tabulon
