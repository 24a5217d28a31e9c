/*
 * Draws one bar code object through the program's own drawing code onto a white image, mapped like
 * a page printed at 600 dpi. The parameters are encoded once beforehand just to size the image,
 * then serialised into the object that DrawBarCode draws. The returned left and baseline come from
 * the same mapping, so tests can locate the symbol in pixels.
 */
#include "tests/qt/barcode/barcode_image.h"

#include <QPainter>

#include "core/barcode/bar_pattern.h"
#include "core/barcode/code39.h"
#include "core/render/draw_barcode.h"
#include "core/barcode/interleaved_2of5.h"
#include "core/barcode/postnet.h"
#include "core/barcode/upc_a.h"
#include "core/barcode/zint_symbol.h"
#include "core/model/view_mapping.h"
#include "core/render/style_drawing.h"
#include "qt/surface/qt_surface.h"

namespace tabulon::testing {

namespace {

// Gives the symbol's width in world units. Symbologies from kSymbologyCount up report it
// themselves; for the others it is the sum of the advances of the pattern's elements.
double SymbolWidth(const TBarCodeParams& p, TSymbology symbology)
{
    if (symbology >= kSymbologyCount) {
        return EncodeAddedSymbol(symbology, BarCodeData(p), p).Symbol.Width;
    }
    TBarPattern pattern;
    TBarCodeText text;
    switch (symbology) {
    case kSymCode39: EncodeCode39(p, pattern, text); break;
    case kSymUpcA: EncodeUpcA(p, pattern, text); break;
    case kSymInterleaved2of5: EncodeInterleaved2of5(p, pattern, text); break;
    case kSymPostnet: EncodePostnet(p, pattern, text); break;
    }
    double w = 0;
    for (const auto& s : pattern) w += s.advance;
    return w;
}

} // namespace

BarCodeImage RenderBarCode(const TBarCodeParams& params, TSymbology symbology)
{
    // The page mapped as a printer cell maps it: 600 pixels an inch, while pen widths and
    // fonts scale by the device's ratio to the 96 dpi screen.
    TLabelDocument d;
    NewDocument(d);
    ResetPageView(d, 8.5, 11.0);
    d.Viewport = {0, 0, 8.5 * kImageDpi, 11.0 * kImageDpi, kPixelsPerUnit, kPixelsPerUnit};

    auto object = NewObject(okBarCode, kBarX, kBarY, kBarX + 1000, kTextY, kBarCodeBlockSize, 1);
    const auto bytes = WriteBarCodeParams(params);
    object->Data.assign(bytes.begin(), bytes.end());
    object->Rec.Symbology = symbology;

    BarCodeImage out;
    out.left = WorldToCanvasX(d, kBarX);
    out.baseline = WorldToCanvasY(d, kBarY);
    // Leaves 250 units, about 150 pixels, of white to the right of the symbol and below the text
    // line, matching the margin that kBarX leaves on the left.
    const int width = WorldToCanvasX(d, kBarX + SymbolWidth(params, symbology) + 250.0);
    const int height = WorldToCanvasY(d, kTextY + 250.0);
    out.image = QImage(width, height, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    QtSurface surface(painter);
    DrawBarCode(surface, d, *object, StartupStyle(), kModePrint);
    // Ends painting before the image is returned; the painter's own destructor would run only
    // after the return value had been formed.
    painter.end();
    return out;
}

} // namespace tabulon::testing
