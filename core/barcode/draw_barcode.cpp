/*
 * Defines DrawBarCode with an empty body, so calling it draws nothing.
 */
#include "core/barcode/draw_barcode.h"

namespace tabulon {

void DrawBarCode(Surface&, const TLabelDocument&, const TLabelObject&, const TObjectStyle&, int) {}

} // namespace tabulon
