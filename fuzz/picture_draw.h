#pragma once
// A picture file decoded the way the image library decodes clip art, and, when it is
// accepted, drawn onto a surface that is no QPainter (through DrawRaster) and onto a small
// image: a picture the decoder takes must also be one that draws.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/picture/picture_format.h"
#include "qt/picture/picture_decoding.h"
#include "qt/surface/image_surface.h"
#include "support/recording_surface.h"

namespace tabulon::fuzzing {

inline void DecodeAndDraw(std::span<const uint8_t> bytes, std::initializer_list<PictureFormat> formats)
{
    const PictureFormat format = RecognisePictureFormat(bytes);
    bool wanted = false;
    for (PictureFormat f : formats) wanted = wanted || f == format;
    // Other formats have targets of their own, and EPS would start Ghostscript on every run.
    if (!wanted) return;

    const PictureDecodeResult decoded = DecodePicture(bytes, {});
    if (decoded.error != 0) {
        if (decoded.picture) __builtin_trap();
        return;
    }
    if (!decoded.picture) __builtin_trap();
    const TBitmapHeader natural = decoded.picture->NaturalSize();
    if (natural.Width < 0 || natural.Height < 0) __builtin_trap();

    RecordingSurface recording;
    decoded.picture->Draw(recording, {3, 4, 43, 34});
    decoded.picture->Draw(recording, {20, 20, 0, 0});  // corners in the other order
    for (const TRasterImage& image : recording.rasters) {
        if (image.argb.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    }

    ImageSurface small(48, 40, 96);
    decoded.picture->Draw(small.surface, {2, 2, 46, 38});
    decoded.picture->Draw(small.surface, {-10, -10, 60, 5});
    small.surface.End();
}

} // namespace tabulon::fuzzing
