#pragma once
// Renders one bar code object to an image at 600 dots per inch, the way a printed label is
// mapped, with a white margin all round (the symbols have no quiet zone of their own).
#include <QImage>

#include "core/barcode/symbology.h"
#include "core/model/object_params.h"

namespace tabulon::testing {

constexpr double kImageDpi = 600.0;
constexpr double kPixelsPerUnit = kImageDpi / 1000.0;
// The object's reference corner in world units: a quarter inch of margin left and above
// the tallest bars; the text hangs from y2, below the bars.
constexpr double kBarX = 250.0;
constexpr double kBarY = 1000.0;
constexpr double kTextY = 1200.0;

struct BarCodeImage {
    QImage image;
    int left = 0;      // pixel column of the reference corner
    int baseline = 0;  // pixel row of the reference line
};

BarCodeImage RenderBarCode(const TBarCodeParams& params, TSymbology symbology);

} // namespace tabulon::testing
