#pragma once
// Where DrawPicture hands ".WMF" files to the metafile player (DrawMetafileFile), which reads
// them from the disk.
#include <cstdint>
#include <string>

#include "core/drawing/label_document.h"
#include "core/drawing/surface.h"

namespace tabulon {

// 0 when the metafile was played; otherwise the image-error code to report:
// kImageFileNotFound for a file that cannot be opened, kImageMetafileNotPlayed for one that
// cannot be played.
int32_t PlayMetafileThroughSeam(Surface& surface, const TLabelDocument& document, int32_t x, int32_t y,
                                int32_t& naturalWidth, int32_t& naturalHeight, int32_t width,
                                int32_t height, const std::string& path);

} // namespace tabulon
