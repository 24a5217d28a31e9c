/*
 * Turns digits into Interleaved 2 of 5 bars and spaces. EncodeInterleaved2of5 completes the text
 * first, because the bars are made from pairs of its characters, and then adds the start pattern,
 * the pairs and the stop pattern in that order. DrawInterleaved2of5 passes the result to
 * DrawBarPattern and leaves the text with the caller.
 */
#include "core/barcode/interleaved_2of5.h"

#include "core/barcode/barcode_scales.h"
#include "core/barcode/check_digit.h"

namespace tabulon {

namespace {

// Interleaved 2 of 5 digit patterns checked against ISO/IEC 16390 (Interleaved 2 of 5),
// element weights 1, 2, 4, 7 and parity. 1 = wide, 0 = narrow.
constexpr uint8_t kI2of5Table[10][5] = {
    {0, 0, 1, 1, 0},  // 0
    {1, 0, 0, 0, 1},  // 1
    {0, 1, 0, 0, 1},  // 2
    {1, 1, 0, 0, 0},  // 3
    {0, 0, 1, 0, 1},  // 4
    {1, 0, 1, 0, 0},  // 5
    {0, 1, 1, 0, 0},  // 6
    {0, 0, 0, 1, 1},  // 7
    {1, 0, 0, 1, 0},  // 8
    {0, 1, 0, 1, 0},  // 9
};

constexpr double kNarrow = 10.0;
constexpr double kHeight = 500.0;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

void EncodeInterleaved2of5(const TBarCodeParams& params, TBarPattern& pattern,
                           TBarCodeText& text)
{
    const TBarCodeScales scales = NormalizeBarCodeScales(params);
    const double n = kNarrow * scales.XScale;
    // With default scales n is 10 and w is 25, so a pair takes 6 x 10 + 4 x 25 = 160.
    const double w = n * scales.Ratio;
    const double h = kHeight * scales.YScale;

    text.Clear();
    text.Append(BarCodeData(params));
    AppendMod10CheckDigit(text, params);
    // The check digit counts towards the length: "123" becomes "1236" and needs no filler.
    if (text.Length() % 2 == 1) text.Append('0');

    pattern.Clear();
    pattern.Bar(n, h);
    pattern.Space(n);
    pattern.Bar(n, h);
    pattern.Space(n);
    // Written as p + 1 because Length() - 1 would wrap around for an empty text.
    for (size_t p = 0; p + 1 < text.Length(); p += 2) {
        const char c1 = text[p], c2 = text[p + 1];
        if (!IsDigit(c1) || !IsDigit(c2)) continue;
        for (size_t k = 0; k < 5; ++k) {
            pattern.Bar(kI2of5Table[c1 - '0'][k] ? w : n, h);
            pattern.Space(kI2of5Table[c2 - '0'][k] ? w : n);
        }
    }
    pattern.Bar(w, h);
    pattern.Space(n);
    pattern.Bar(n, h);
}

void DrawInterleaved2of5(Surface& surface, const TLabelDocument& document, double x, double y,
                         const TBarCodeParams& params, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodeInterleaved2of5(params, pattern, text);
    DrawBarPattern(surface, document, x, y, pattern);
}

} // namespace tabulon
