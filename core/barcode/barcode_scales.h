#pragma once
// The three scale texts of a bar code as numbers, with out-of-range values replaced by the
// defaults. The stored texts stay as typed.
#include "core/model/object_params.h"

namespace tabulon {

struct TBarCodeScales {
    double XScale = 1.0;
    double YScale = 1.0;
    double Ratio = 2.5;
    bool operator==(const TBarCodeScales&) const = default;
};

// A text that is not a number counts as 0. X and Y scale outside 0.5..3 become 1, a ratio
// outside 2..3 becomes 2.5; the bounds themselves are kept.
TBarCodeScales NormalizeBarCodeScales(const TBarCodeParams& params);

} // namespace tabulon
