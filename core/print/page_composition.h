#pragma once
// One page of labels: the cells of the active stock, each with the whole layout drawn for
// one record (mail merge). The preview, the printer, the PDF and the PNG all draw pages
// this way, so the preview shows exactly what prints.
#include <cstdint>
#include <optional>

#include "core/base/rect.h"
#include "core/program/touched_objects.h"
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
    // Only this part of each label's cell is drawn again (device pixels from the cell's
    // top-left corner), over the page as it was composed last with the same options: what an
    // edit of objects that draw alike on every label changed (CellInk). Only with ClipCells
    // and cells wholly on the white page apart from each other, which lie there on white.
    std::optional<IntRect> CellDamage;
};

// Where the objects an edit touched put ink in a label's cell on a page drawn into page,
// before the edit and after it (device pixels from the cell's top-left corner; measure is a
// surface on the page's picture); none when it cannot be told or when one of them shows a
// record's value or a serial number (it differs from cell to cell).
std::optional<IntRect> CellInk(TProgramState& state, Surface& measure, const RealRect& page,
                               const TTouchedObjects& touched);

// Draws page pageNumber (from 1) into page, the whole physical page in device pixels.
// Each label's record goes through the program's record buffer; cells past the last record
// print with empty database fields. True when at least one label's record was read; with
// CellDamage, true when the damage was drawn (false: a cell does not lie apart on the white
// page, and the page is to be composed whole).
bool ComposePage(TProgramState& state, RecordSource& records, Surface& surface,
                 const RealRect& page, int32_t pageNumber, const TComposeOptions& options);

// The same with the record index before the page's first label given (RecordBeforePage) and
// left on the last record the page used, which is where the next page goes on: a job that
// prints pages in order never looks for its place again.
bool ComposePageFrom(TProgramState& state, RecordSource& records, Surface& surface,
                     const RealRect& page, int32_t pageNumber, const TComposeOptions& options,
                     int32_t& recordBefore);

} // namespace tabulon
