#pragma once
// UPC-A: twelve digits (eleven data digits and a mod-10 check digit) in 95 modules, six left
// and six right of a centre pattern, framed by guard bars that reach past the digit bars.
#include "core/barcode/bar_pattern.h"
#include "core/barcode/barcode_text.h"
#include "core/model/object_params.h"

namespace tabulon {

// Text: data + check digit, always. Non-digit characters stay in the text but draw nothing
// and take no room. Ratio, start/stop and the check digit box do not apply.
void EncodeUpcA(const TBarCodeParams& params, TBarPattern& pattern, TBarCodeText& text);

void DrawUpcA(Surface& surface, const TLabelDocument& document, double x, double y,
              const TBarCodeParams& params, TBarCodeText& text);

} // namespace tabulon
