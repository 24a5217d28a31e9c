/*
 * Parses each scale text and swaps a number outside its range for the default, so an X scale of
 * 4.2 comes out as 1.0.
 */
#include "core/barcode/barcode_scales.h"

#include "core/barcode/barcode_text.h"
#include "core/base/fixed_text.h"

namespace tabulon {

namespace {

double InRangeOr(double value, double low, double high, double fallback)
{
    return value < low || value > high ? fallback : value;
}

} // namespace

TBarCodeScales NormalizeBarCodeScales(const TBarCodeParams& params)
{
    TBarCodeScales s;
    // Text that is not a number parses as 0, below each lower bound, so it needs no separate error
    // path.
    s.XScale = InRangeOr(ParseRealText(FieldView(params.XScale)), 0.5, 3.0, 1.0);
    s.YScale = InRangeOr(ParseRealText(FieldView(params.YScale)), 0.5, 3.0, 1.0);
    s.Ratio = InRangeOr(ParseRealText(FieldView(params.Ratio)), 2.0, 3.0, 2.5);
    return s;
}

} // namespace tabulon
