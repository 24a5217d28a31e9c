#pragma once
// The printer's paper: the standard paper size codes 1..41, user-defined sizes (code 256)
// and orientation, turned into the page size in inches that the design page and the page
// composition use.
#include <cstdint>

namespace tabulon {

struct PageSizeInches {
    double width = 8.5;
    double height = 11.0;
};

constexpr int16_t kPaperUserDefined = 256;
constexpr int16_t kOrientationLandscape = 2;

// Width x height of a paper size code; code 256 takes paperWidth and paperLength in tenths of a
// millimetre; any other unknown code gives Letter.
PageSizeInches PaperSizeFromCode(int16_t code, int16_t paperWidth = 0, int16_t paperLength = 0);

// The page size of a printer's device settings: the paper's size, exchanged for landscape,
// with Letter's width or height standing in for a size that is not positive.
PageSizeInches PageSizeFromDeviceSettings(int16_t paperCode, int16_t orientation,
                                          int16_t paperWidth = 0, int16_t paperLength = 0);

} // namespace tabulon
