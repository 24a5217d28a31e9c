#pragma once
// A Windows metafile file drawn as a clip-art picture: read whole, the placeable header (when
// its checksum says there is one) taken off in memory, and the rest played into the target
// box through the surface's viewport.
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/surface/surface.h"
#include "core/picture/image_error.h"

namespace tabulon {

constexpr int32_t kMetafileDrawn = 0;

// Draws the metafile at device point (x, y) into width x height device pixels, or at its
// natural size (at least 1 x 1) when both are 0; a box with one side 0 draws nothing. The
// natural size is returned whenever the file could be read (0 x 0 otherwise). Returns
// kMetafileDrawn, kImageFileNotFound or kImageMetafileNotPlayed.
int32_t DrawMetafileFile(Surface& surface, FileSystem& files, int32_t x, int32_t y, int32_t& naturalWidth,
                         int32_t& naturalHeight, int32_t width, int32_t height, const std::string& path);

} // namespace tabulon
