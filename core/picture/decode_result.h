#pragma once
// What a picture decoder returns: the picture, or a negative image error code.
#include <cstdint>
#include <utility>

#include "core/picture/image_error.h"
#include "core/surface/raster_image.h"

namespace tabulon {

struct DecodeResult {
    int32_t error = 0;  // 0, or one of ImageError
    TRasterImage image;

    bool Ok() const { return error == 0; }

    static DecodeResult Failure(ImageError code) { return DecodeResult{code, {}}; }
    static DecodeResult Success(TRasterImage image) { return DecodeResult{0, std::move(image)}; }
};

// kImageOutOfMemory when a width x height picture is beyond kMaxPicturePixels, else 0.
constexpr int32_t CheckPictureSize(uint64_t width, uint64_t height)
{
    return width * height > kMaxPicturePixels ? kImageOutOfMemory : 0;
}

} // namespace tabulon
