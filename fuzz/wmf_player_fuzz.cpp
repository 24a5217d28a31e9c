// Feeds arbitrary bytes to the metafile player as a metafile file: the placeable header, the
// records, the bitmaps inside them. Whatever a file holds, playing must neither touch memory
// it does not own, nor allocate without bound, nor loop for ever; and it must leave the
// surface as it found it, every Save matched by a Restore.
//
// Seeds: fuzz/corpus/wmf_player/ (LibreOffice's fixture and metafiles built from the
// published format).
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/picture/wmf_dib.h"
#include "core/picture/wmf_header.h"
#include "core/picture/wmf_player.h"
#include "support/recording_surface.h"

using namespace tabulon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const MetafileFile file = SplitMetafileFile(bytes);
    if (file.naturalWidth <= 0 || file.naturalHeight <= 0) __builtin_trap();

    RecordingSurface surface;
    WindowMapping start;
    start.viewportOrg = {5, 7};
    start.viewportExt = {300, 200};
    (void)PlayWmf(surface, file.standard, start);
    if (surface.Calls("Save").size() != surface.Calls("Restore").size()) __builtin_trap();
    if (!(surface.mapping == WindowMapping{})) __builtin_trap();
    for (const TRasterImage& image : surface.rasters) {
        if (image.argb.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    }

    // The bitmaps alone, as the bitmap records hand them over.
    for (DibColours colours : {DibColours::Rgb, DibColours::PaletteIndices}) {
        const DecodedDib dib = DecodeDib(bytes, colours, size % 7 == 0 ? 3 : UINT32_MAX);
        if (dib.Ok() && dib.image.argb.size() != size_t(dib.image.width) * size_t(dib.image.height)) __builtin_trap();
    }
    return 0;
}
