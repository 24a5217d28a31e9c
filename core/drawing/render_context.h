#pragma once
// What a drawing pass needs besides the surface and the document: the current record for
// the database fields, the serial working block, the rounded-rectangle corner and the image
// library of the clip art.
#include <cstdint>

#include "core/drawing/image_library_link.h"
#include "core/drawing/object_params.h"
#include "core/drawing/record_access.h"

namespace tabulon {

struct TProgramState;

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
};

// The context of the program's own drawing: its layout settings, serial working block and
// image library.
TRenderContext RenderContextFor(TProgramState& state, const RecordAccess* records);

} // namespace tabulon
