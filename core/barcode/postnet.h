#pragma once
// POSTNET: digits as five bars each, two of them tall, between two tall frame bars, with a
// correction digit that makes the digit sum a multiple of ten. Its sizes are fixed.
#include "core/barcode/bar_pattern.h"
#include "core/barcode/barcode_text.h"
#include "core/model/object_params.h"

namespace tabulon {

// Text: the data alone; the correction digit is drawn but not shown. Non-digits are
// skipped. The scales and every box but print digits do not apply.
void EncodePostnet(const TBarCodeParams& params, TBarPattern& pattern, TBarCodeText& text);

void DrawPostnet(Surface& surface, const TLabelDocument& document, double x, double y,
                 const TBarCodeParams& params, TBarCodeText& text);

} // namespace tabulon
