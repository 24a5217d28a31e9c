#include "core/barcode/upc_a.h"

#include "core/barcode/barcode_scales.h"
#include "core/barcode/check_digit.h"

namespace tabulon {

namespace {

// UPC-A digit patterns checked against ISO/IEC 15420 (EAN/UPC), number sets A (left half,
// starting with a space) and C (right half, starting with a bar). Each run is
// modules x 10 + kind, kind 1 = bar, 0 = space; the four runs of a digit total 7 modules.
constexpr uint8_t kUpcLeft[10][4] = {
    {30, 21, 10, 11},  // 0
    {20, 21, 20, 11},  // 1
    {20, 11, 20, 21},  // 2
    {10, 41, 10, 11},  // 3
    {10, 11, 30, 21},  // 4
    {10, 21, 30, 11},  // 5
    {10, 11, 10, 41},  // 6
    {10, 31, 10, 21},  // 7
    {10, 21, 10, 31},  // 8
    {30, 11, 10, 21},  // 9
};
constexpr uint8_t kUpcRight[10][4] = {
    {31, 20, 11, 10},  // 0
    {21, 20, 21, 10},  // 1
    {21, 10, 21, 20},  // 2
    {11, 40, 11, 10},  // 3
    {11, 10, 31, 20},  // 4
    {11, 20, 31, 10},  // 5
    {11, 10, 11, 40},  // 6
    {11, 30, 11, 20},  // 7
    {11, 20, 11, 30},  // 8
    {31, 10, 11, 20},  // 9
};

constexpr size_t kLeftDigits = 6;
constexpr double kModule = 13.0;
constexpr double kHeight = 500.0;
// Guard bars reach 5 % of the bar height past both ends of the digit bars.
constexpr double kGuardAbove = 1.05;
constexpr double kGuardBelow = 0.05;

// Bar, space, bar: three modules.
void Guard(TBarPattern& pattern, double m, double h)
{
    pattern.Bar(m, kGuardAbove * h, 2 * m, kGuardBelow * h);
    pattern.Bar(m, kGuardAbove * h, m, kGuardBelow * h);
}

void Runs(TBarPattern& pattern, const uint8_t (&runs)[4], double m, double h)
{
    for (uint8_t run : runs) {
        const double width = (run / 10) * m;
        if (run % 10 == 1) pattern.Bar(width, h);
        else pattern.Space(width);
    }
}

} // namespace

void EncodeUpcA(const TBarCodeParams& params, TBarPattern& pattern, TBarCodeText& text)
{
    const TBarCodeScales scales = NormalizeBarCodeScales(params);
    const double m = kModule * scales.XScale;
    const double h = kHeight * scales.YScale;

    text.Clear();
    text.Append(BarCodeData(params));
    TBarCodeParams alwaysChecked = params;
    alwaysChecked.CheckDigit = 1;
    AppendMod10CheckDigit(text, alwaysChecked);

    pattern.Clear();
    Guard(pattern, m, h);
    for (size_t i = 0; i < text.Length(); ++i) {
        if (i == kLeftDigits) {
            pattern.Space(m);
            Guard(pattern, m, h);
            pattern.Space(m);
        }
        const char ch = text[i];
        if (ch < '0' || ch > '9') continue;
        Runs(pattern, i < kLeftDigits ? kUpcLeft[ch - '0'] : kUpcRight[ch - '0'], m, h);
    }
    Guard(pattern, m, h);
}

void DrawUpcA(Surface& surface, const TLabelDocument& document, double x, double y,
              const TBarCodeParams& params, TBarCodeText& text)
{
    TBarPattern pattern;
    EncodeUpcA(params, pattern, text);
    DrawBarPattern(surface, document, x, y, pattern);
}

} // namespace tabulon
