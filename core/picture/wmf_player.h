#pragma once
// Plays a standard Windows metafile (without the placeable header) onto a drawing surface as
// vectors: its records become the surface's calls, through the surface's window/viewport
// mapping.
#include <cstdint>
#include <span>

#include "core/surface/surface.h"
#include "core/surface/window_mapping.h"

namespace tabulon {

// Sets the surface's mapping to start (the metafile's own window and viewport records
// change it from there) and the drawing state of a fresh device context, plays the records
// and leaves the surface's state as it was.
//
// False when data is not a metafile or its chain of records is broken (a record that runs
// past the end of the data, or one shorter than its own header); what was drawn before the
// break stays drawn. A record whose parameters do not fit it, or names an object that does
// not exist, is passed over; so is every record that is not played (palettes, regions,
// escapes, the old device-dependent bitmaps).
bool PlayWmf(Surface& surface, std::span<const uint8_t> data, const WindowMapping& start);

} // namespace tabulon
