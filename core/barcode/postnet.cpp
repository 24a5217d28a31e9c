/*
 * Turns digits into POSTNET's tall and short bars. EncodePostnet makes one pass over the data that
 * both draws the digits and sums them, then draws the correction digit from that sum before the
 * closing frame bar. DrawPostnet hands the pattern to DrawBarPattern.
 */
#include "core/barcode/postnet.h"

namespace tabulon {

namespace {

// POSTNET digit patterns checked against USPS Publication 25 (Designing Letter and Reply
// Mail), bar weights 7, 4, 2, 1, 0. 1 = tall, 0 = short.
constexpr uint8_t kPostnetTable[10][5] = {
    {1, 1, 0, 0, 0},  // 0
    {0, 0, 0, 1, 1},  // 1
    {0, 0, 1, 0, 1},  // 2
    {0, 0, 1, 1, 0},  // 3
    {0, 1, 0, 0, 1},  // 4
    {0, 1, 0, 1, 0},  // 5
    {0, 1, 1, 0, 0},  // 6
    {1, 0, 0, 0, 1},  // 7
    {1, 0, 0, 1, 0},  // 8
    {1, 0, 1, 0, 0},  // 9
};

constexpr double kTall = 125.0;
constexpr double kShort = 50.0;
constexpr double kBarWidth = 20.0;
constexpr double kPitch = 47.5;

// d indexes the table directly, so it must be 0 to 9.
void Digit(TBarPattern& pattern, int d)
{
    for (uint8_t tall : kPostnetTable[d]) pattern.Bar(kBarWidth, tall ? kTall : kShort, kPitch);
}

} // namespace

void EncodePostnet(const TBarCodeParams& params, TBarPattern& pattern, TBarCodeText& text)
{
    const std::string_view data = BarCodeData(params);
    text.Clear();
    text.Append(data);

    pattern.Clear();
    pattern.Bar(kBarWidth, kTall, kPitch);
    int sum = 0;
    for (char ch : data) {
        if (ch < '0' || ch > '9') continue;
        sum += ch - '0';
        Digit(pattern, ch - '0');
    }
    // "12345" sums to 15 and gets a 5. The outer remainder turns 10 into 0 when the sum is already
    // a multiple of ten.
    Digit(pattern, (10 - sum % 10) % 10);
    pattern.Bar(kBarWidth, kTall, kPitch);
}

void DrawPostnet(Surface& surface, const TLabelDocument& document, double x, double y,
                 const TBarCodeParams& params, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodePostnet(params, pattern, text);
    DrawBarPattern(surface, document, x, y, pattern);
}

} // namespace tabulon
