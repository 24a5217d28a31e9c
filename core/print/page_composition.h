#pragma once
// One page of labels: the cells of the active stock, each with the whole layout drawn for
// one record (mail merge). The preview, the printer, the PDF and the PNG all draw pages
// this way, so the preview shows exactly what prints.
#include <cstdint>

#include "core/base/rect.h"
#include "core/render/style_drawing.h"
#include "core/surface/surface.h"

namespace tabulon {

class RecordSource;
struct TProgramState;

struct TComposeOptions {
    // The preview frames the page (filled white) and each cell; printing does not.
    bool Outlines = false;
    int Mode = kModePrint;
    // First label cell used on page 1, 1-based; 0 acts like 1.
    int32_t StartLabel = 1;
    // Each label is clipped to its cell; the preview draws unclipped while it is scrolled.
    bool ClipCells = true;
    // On a surface that keeps pixels, the labels' common part is drawn once and repeated in
    // the other cells, pixel for pixel what drawing it there gives.
    bool RepeatCells = true;
};

// Draws page pageNumber (from 1) into page, the whole physical page in device pixels.
// Each label's record goes through the program's record buffer; cells past the last record
// print with empty database fields. True when at least one label's record was read.
bool ComposePage(TProgramState& state, RecordSource& records, Surface& surface,
                 const RealRect& page, int32_t pageNumber, const TComposeOptions& options);

// The same with the record index before the page's first label given (RecordBeforePage) and
// left on the last record the page used, which is where the next page goes on: a job that
// prints pages in order never looks for its place again.
bool ComposePageFrom(TProgramState& state, RecordSource& records, Surface& surface,
                     const RealRect& page, int32_t pageNumber, const TComposeOptions& options,
                     int32_t& recordBefore);

} // namespace tabulon
