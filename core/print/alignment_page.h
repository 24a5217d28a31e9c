#pragma once
// A sheet to find a printer's offset with: the active stock's label cells as outlines, and
// a millimetre scale along the top and left edges at the top-left corner and along the
// bottom and right edges at the bottom-right corner. Printed on plain paper and laid on a
// label sheet (or printed on the sheet itself), it shows how far the printer moves the page:
// the offset to type is read off the scales where the outlines meet the labels.
#include "core/base/rect.h"
#include "core/print/printer.h"
#include "core/print/print_job.h"
#include "core/stock/label_stock.h"
#include "core/surface/surface.h"

namespace tabulon {

// Draws onto page, the whole physical page in device pixels (as PrintPageRect gives it), of
// widthInches x heightInches.
void DrawAlignmentPage(Surface& surface, const TLabelSpec& stock, const RealRect& page,
                       double widthInches, double heightInches);

// One page through the printer, moved by the request's offset like every printed page.
TPrintResult PrintAlignmentPage(TProgramState& state, Printer& printer, const TPrintRequest& request);

} // namespace tabulon
