#pragma once
// Interleaved 2 of 5: digits in pairs, the first of a pair in the bars and the second in the
// spaces, five elements each with two wide; a start and a stop pattern.
#include "core/barcode/bar_pattern.h"
#include "core/barcode/barcode_text.h"
#include "core/model/object_params.h"

namespace tabulon {

// Text: data, then the mod-10 check digit when check digit is on, then a "0" when the count
// is odd. A pair holding a non-digit draws nothing and takes no room.
void EncodeInterleaved2of5(const TBarCodeParams& params, TBarPattern& pattern,
                           TBarCodeText& text);

void DrawInterleaved2of5(Surface& surface, const TLabelDocument& document, double x, double y,
                         const TBarCodeParams& params, TBarCodeText& text);

} // namespace tabulon
