/*
 * Splits a metafile into its natural size and its standard records, then plays those into the
 * target box. The size is handed out before the records are checked, so a caller has it even when
 * playing fails.
 */
#include "core/picture/draw_metafile_file.h"

#include <algorithm>
#include <vector>

#include "core/surface/window_mapping.h"
#include "core/picture/image_error.h"
#include "core/picture/wmf_header.h"
#include "core/picture/wmf_player.h"

namespace tabulon {

int32_t DrawMetafileFile(Surface& surface, FileSystem& files, int32_t x, int32_t y, int32_t& naturalWidth,
                         int32_t& naturalHeight, int32_t width, int32_t height, const std::string& path)
{
    naturalWidth = 0;
    naturalHeight = 0;
    std::vector<uint8_t> bytes;
    if (!files.ReadAll(path, bytes)) return kImageFileNotFound;
    const MetafileFile file = SplitMetafileFile(bytes);
    naturalWidth = file.naturalWidth;
    naturalHeight = file.naturalHeight;

    if (!ReadWmfHeader(file.standard)) return kImageMetafileNotPlayed;
    int32_t targetWidth = width, targetHeight = height;
    // Only two zeros ask for the natural size: 0 x 0 with a natural 300 x 200 becomes 300 x 200,
    // while 0 x 50 is kept and leaves below.
    if (width == 0 && height == 0) {
        targetWidth = std::max(naturalWidth, 1);
        targetHeight = std::max(naturalHeight, 1);
    }
    if (targetWidth == 0 || targetHeight == 0) return kMetafileDrawn;

    // The metafile's logical units go through its own window onto the target box.
    WindowMapping mapping;
    mapping.viewportOrg = {x, y};
    mapping.viewportExt = {targetWidth, targetHeight};
    // Paired with Restore on both outcomes, since the result is held in played until the state is
    // back.
    surface.Save();
    const bool played = PlayWmf(surface, file.standard, mapping);
    surface.Restore();
    return played ? kMetafileDrawn : kImageMetafileNotPlayed;
}

} // namespace tabulon
