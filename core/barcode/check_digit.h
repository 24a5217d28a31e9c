#pragma once
// The mod-10 check digit of UPC-A and Interleaved 2 of 5.
#include "core/barcode/barcode_text.h"
#include "core/model/object_params.h"

namespace tabulon {

// Appends the check digit to text unless the block's check digit field is 0. Weights 3 and 1
// alternate from the rightmost character, which weighs 3 (so an odd-length text also starts
// with 3). Every character enters the sum as its code minus 48, so a text holding non-digits
// may get a non-digit check character, which no symbology draws.
void AppendMod10CheckDigit(TBarCodeText& text, const TBarCodeParams& params);

} // namespace tabulon
