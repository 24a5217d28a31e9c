#include "core/render/draw_barcode.h"

#include "core/barcode/code39.h"
#include "core/barcode/interleaved_2of5.h"
#include "core/barcode/postnet.h"
#include "core/barcode/symbology.h"
#include "core/barcode/upc_a.h"
#include "core/model/view_mapping.h"
#include "core/model/object_params.h"
#include "core/render/text_drawing.h"

namespace tabulon {

void DrawBarCode(Surface& surface, const TLabelDocument& document, const TLabelObject& object,
                 const TObjectStyle& style, int mode)
{
    const TBarCodeParams params = ReadBarCodeParams(object.Data);
    if (BarCodeData(params).empty()) return;
    const uint8_t symbology = object.Rec.Symbology;
    if (symbology >= kSymbologyCount) return;

    surface.SetPen(kBlackPen);
    surface.SetBrush(kBlackBrush);

    const RealRect bounds = object.Rec.Bounds.Value();
    TBarCodeText text;
    switch (symbology) {
    case kSymCode39: DrawCode39(surface, document, bounds.x1, bounds.y1, params, text); break;
    case kSymUpcA: DrawUpcA(surface, document, bounds.x1, bounds.y1, params, text); break;
    case kSymInterleaved2of5:
        DrawInterleaved2of5(surface, document, bounds.x1, bounds.y1, params, text);
        break;
    default: DrawPostnet(surface, document, bounds.x1, bounds.y1, params, text); break;
    }

    if (params.PrintDigits == 1) {
        surface.SetTextAlign(kAlignLeft | kAlignTop);
        IntRect box;
        DrawTextCentered(surface, document, WorldToCanvasX(document, bounds.x1),
                         WorldToCanvasY(document, bounds.y2), text.View(), box, style,
                         BackgroundMode::Transparent, mode);
    }
}

} // namespace tabulon
