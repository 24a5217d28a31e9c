#pragma once
// The layout drawn once at actual size the way a printed label is drawn: the whole page as
// one label cell of a device with the given resolution, print mode, serial counter 0, on a
// white page. What the command line's render --layout shows.
#include <cstdint>

#include "core/model/record_access.h"
#include "core/surface/surface.h"

namespace tabulon {

struct TProgramState;

struct TPictureSize {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TPictureSize&) const = default;
};

// The page (PageWidth x PageHeight inches) in device pixels at dpi dots per inch.
TPictureSize LayoutPictureSize(const TProgramState& state, double dpi);

// Resets the page view, maps the page onto (0, 0) .. the picture size as the page
// composition maps a cell (so pens and fonts scale by about dpi / 96), draws every object in
// print mode and puts the view back. records is the current record; none prints empty
// database fields.
void DrawLayoutPicture(Surface& surface, TProgramState& state, double dpi,
                       const RecordAccess* records);

} // namespace tabulon
