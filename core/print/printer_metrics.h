#pragma once
// What a printer's device tells about the page: the orientation check and the printable
// part of the page.
#include <cstdint>

namespace tabulon {

struct TProgramState;

// Device pixels across and down the printable area, and pixels per inch.
struct PrinterDeviceMetrics {
    int32_t horzRes = 0;
    int32_t vertRes = 0;
    int32_t logPixelsX = 0;
    int32_t logPixelsY = 0;
    // Where the printable area starts on the physical page, in device pixels, when the
    // device knows it; -1 takes the unprintable margins to be equal on both sides.
    int32_t marginLeft = -1;
    int32_t marginTop = -1;

    bool KnowsMargins() const { return marginLeft >= 0 && marginTop >= 0; }
};

// Swaps the page's width and height (and the document's view window and page extent) when
// the printable area fits the other orientation better.
void CheckOrientation(TProgramState& state, const PrinterDeviceMetrics& m);

// The orientation check, then the offsets of the printable area and the print ratios. A
// device that knows its margins gives the offsets as they are.
void ApplyPrinterMetrics(TProgramState& state, const PrinterDeviceMetrics& m);

} // namespace tabulon
