#include "core/drawing/metafile_seam.h"

#include <fstream>

#include "core/picture/image_error.h"

namespace tabulon {

int32_t PlayMetafileThroughSeam(Surface&, const TLabelDocument&, int32_t, int32_t, int32_t& naturalWidth,
                                int32_t& naturalHeight, int32_t, int32_t, const std::string& path)
{
    naturalWidth = 0;
    naturalHeight = 0;
    if (!std::ifstream(path, std::ios::binary)) return kImageFileNotFound;
    return kImageMetafileNotPlayed;
}

} // namespace tabulon
