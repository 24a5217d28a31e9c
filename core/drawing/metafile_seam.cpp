#include "core/drawing/metafile_seam.h"

namespace tabulon {

bool DrawMetafileThroughSeam(Surface&, const TLabelDocument&, int32_t, int32_t, int32_t& naturalWidth,
                             int32_t& naturalHeight, int32_t, int32_t, const std::string&)
{
    naturalWidth = 0;
    naturalHeight = 0;
    return false;
}

} // namespace tabulon
