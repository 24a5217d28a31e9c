#pragma once
// An image library in front of another that keeps what it opens: a picture file opened
// again with the same path, size and modification time gets the same handle, decoded once,
// and a file that failed fails again without being read. What was kept is released when the
// cache goes, which is at the end of a drawing pass or print job.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "core/picture/image_library.h"

namespace tabulon {

class CachingImageLibrary final : public ImageLibrary {
public:
    explicit CachingImageLibrary(ImageLibrary& inner) : inner_(inner) {}
    ~CachingImageLibrary() override;
    CachingImageLibrary(const CachingImageLibrary&) = delete;
    CachingImageLibrary& operator=(const CachingImageLibrary&) = delete;

    int32_t DecompressBitmap(const std::string& path) override;
    TBitmapHeader GetBitmapHeader(int32_t handle) override { return inner_.GetBitmapHeader(handle); }
    void DisplayBitmap(int32_t handle, Surface& surface, int32_t x, int32_t y, int32_t width,
                       int32_t height) override
    {
        inner_.DisplayBitmap(handle, surface, x, y, width, height);
    }
    // A kept picture stays open until the cache goes.
    void DeleteBitmap(int32_t handle) override;

private:
    // path, size in bytes, modification time
    using Key = std::tuple<std::string, uintmax_t, int64_t>;

    ImageLibrary& inner_;
    std::map<Key, int32_t> kept_;  // a handle or an error code
    // Handles of files that could not be looked at, so were not kept.
    std::set<int32_t> passedThrough_;
};

} // namespace tabulon
