#pragma once
// One QImage for each picture a surface is given by its pixels, so that drawing the same
// pixels again (a metafile's bitmap on every label of a job) hands a PDF the same image,
// which it stores once. Pictures are told apart by their size and pixels, not by where the
// pixels lie.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QImage>

#include "core/surface/raster_image.h"

namespace tabulon {

class RasterImageCache {
public:
    // The image kept for these pixels, made now if they are new; nothing once the cache
    // holds its limit (the picture is then drawn from its own pixels).
    const QImage* Find(const TRasterImage& image);

private:
    // Pictures kept for a job: at most this many bytes of pixels.
    static constexpr size_t kLimitBytes = size_t(64) << 20;

    std::unordered_multimap<size_t, QImage> kept_;
    size_t bytes_ = 0;
};

} // namespace tabulon
