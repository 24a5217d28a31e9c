/*
 * Finds a picture by a hash of its pixels and width, then compares size and bytes, so a hash
 * collision cannot return the wrong one. Nothing is removed, and the map's elements stay in place
 * as it grows, so returned pointers last as long as the cache.
 */
#include "qt/surface/raster_image_cache.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace tabulon {

const QImage* RasterImageCache::Find(const TRasterImage& image)
{
    const size_t rowBytes = size_t(image.width) * 4;
    const size_t size = rowBytes * size_t(image.height);
    const std::string_view pixels(reinterpret_cast<const char*>(image.argb.data()), size);
    const size_t key = std::hash<std::string_view>{}(pixels) ^ (size_t(image.width) * 0x9E3779B97F4A7C15ull);
    const auto [from, to] = kept_.equal_range(key);
    for (auto it = from; it != to; ++it) {
        const QImage& kept = it->second;
        if (kept.width() == image.width && kept.height() == image.height &&
            std::memcmp(kept.constBits(), pixels.data(), size) == 0) {
            return &kept;
        }
    }
    // Pictures already kept are still found once the limit is reached.
    if (bytes_ + size > kLimitBytes) return nullptr;
    QImage copy(image.width, image.height, QImage::Format_ARGB32);
    // Rows without padding let one memcpy, and later one memcmp, cover the whole picture.
    if (copy.isNull() || size_t(copy.bytesPerLine()) != rowBytes) return nullptr;
    std::memcpy(copy.bits(), pixels.data(), size);
    bytes_ += size;
    return &kept_.emplace(key, std::move(copy))->second;
}

} // namespace tabulon
