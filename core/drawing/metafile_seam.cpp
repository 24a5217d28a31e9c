/*
 * Forwards to DrawMetafileFile with the disk as the file source and returns its code unchanged;
 * the document is not used.
 */
#include "core/drawing/metafile_seam.h"

#include "core/base/file_system.h"
#include "core/picture/draw_metafile_file.h"

namespace tabulon {

int32_t PlayMetafileThroughSeam(Surface& surface, const TLabelDocument&, int32_t x, int32_t y,
                                int32_t& naturalWidth, int32_t& naturalHeight, int32_t width, int32_t height,
                                const std::string& path)
{
    return DrawMetafileFile(surface, DiskFileSystem(), x, y, naturalWidth, naturalHeight, width, height, path);
}

} // namespace tabulon
