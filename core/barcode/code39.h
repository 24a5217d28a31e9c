#pragma once
// Code 39: 43 data characters and the star, each nine elements (five bars, four spaces) of
// which three are wide, with a gap between characters.
#include "core/barcode/bar_pattern.h"
#include "core/barcode/barcode_text.h"
#include "core/model/object_params.h"

namespace tabulon {

// The characters in the order of their values 0..43.
constexpr const char* kCode39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";

// 1-based position of ch's upper-case form in kCode39Characters, or -1.
int Code39Index(char ch);

// Text: "*" + data + check + "*" (stars only when start/stop is exactly 1; the check
// character only when check digit is on), the data as typed. Characters outside the table
// stay in the text but give no bars and no gap. The ratio does not apply: wide elements are
// always 2.24 narrow ones.
void EncodeCode39(const TBarCodeParams& params, TBarPattern& pattern, TBarCodeText& text);

void DrawCode39(Surface& surface, const TLabelDocument& document, double x, double y,
                const TBarCodeParams& params, TBarCodeText& text);

} // namespace tabulon
