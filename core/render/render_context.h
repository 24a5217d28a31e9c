#pragma once
// What a drawing pass needs besides the surface and the document: the current record for
// the database fields, the serial working block, the rounded-rectangle corner and the image
// library of the clip art.
#include <cstdint>
#include <functional>
#include <string>

#include "core/picture/image_library_link.h"
#include "core/render/barcode_cache.h"
#include "core/model/object_params.h"
#include "core/model/record_access.h"

namespace tabulon {

struct TRenderContext {
    // The current record; without one, database fields print as empty.
    const RecordAccess* Records = nullptr;
    // The "STEXT" dialog's working block: each serial text drawn is copied into it, so the
    // dialog proposes the values of the one drawn last. Without one a local copy is used.
    TSerialTextParams* SerialForm = nullptr;
    // Corner ellipse of rounded rectangles, device pixels, not scaled by zoom or resolution.
    int16_t RoundCornerX = 20;
    int16_t RoundCornerY = 20;
    // Clip art is drawn through this and the library let go at the end of the pass; without
    // it, clip art draws nothing.
    TImageLibraryLink* Pictures = nullptr;
    // The record a print pass draws (its index, -1 for none), and where a bar code whose
    // data its symbology refuses is reported with the library's message; the bar code is
    // left out either way.
    int32_t Record = -1;
    std::function<void(int32_t record, const std::string& message)> BarCodeRefused;
    // Where a print pass reports a "{NAME}" of a text object that names no field (it prints
    // as written); unset, nothing is reported.
    std::function<void(const std::string& reference)> UnknownField;
    // The label's width in world units when a print pass draws into a label cell; 0 when
    // unknown. Objects marked to shrink to fit keep their text within it.
    double LabelWidth = 0;
    // Where the bar codes' symbols are kept from one label to the next; without it each
    // label encodes its own.
    TBarCodeCache* BarCodes = nullptr;
};

} // namespace tabulon
