#pragma once
// Drawing a clip-art picture file: Windows metafiles through the metafile player, every
// other format through the image library.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/file_system.h"
#include "core/picture/image_library_link.h"
#include "core/model/label_document.h"
#include "core/surface/surface.h"

namespace tabulon {

// True when the file name's extension is ".WMF" in any case: "picture.wmf" is the usual
// spelling on this platform.
bool HasMetafileExtension(std::string_view path);

// True when the file at path starts like a metafile (LooksLikeMetafile), whatever its name.
bool HoldsMetafile(FileSystem& files, const std::string& path);

// Draws the picture at device point (x, y), stretched to width x height device pixels, or at
// its natural size when both are 0 (at least 1 x 1). The natural size is returned whether or
// not anything is drawn (0 x 0 when the picture could not be read). A picture that cannot be
// read is reported through link.ImageError with its code, and false returned: a missing
// metafile as kImageFileNotFound, one that cannot be played as kImageMetafileNotPlayed.
// Without an installed image library a raster picture draws nothing and reports nothing.
bool DrawPicture(Surface& surface, const TLabelDocument& document, TImageLibraryLink& link, int32_t x,
                 int32_t y, int32_t& naturalWidth, int32_t& naturalHeight, int32_t width,
                 int32_t height, const std::string& path);

} // namespace tabulon
