#pragma once
// An image library for the core's tests: it answers each path from a table (a natural size,
// or an error code; paths not in the table are "File Not Found"), logs every call, and draws
// a picture as a DrawRaster call of its natural size, so a recording surface shows where.
#include <map>
#include <string>
#include <vector>

#include "core/surface/surface.h"
#include "core/picture/image_error.h"
#include "core/picture/image_library.h"

namespace tabulon::fixtures {

class FakeImageLibrary : public ImageLibrary {
public:
    struct Answer {
        int32_t error = 0;  // 0, or the code DecompressBitmap returns
        TBitmapHeader size;
    };
    std::map<std::string, Answer> pictures;
    std::vector<std::string> calls;

    int32_t DecompressBitmap(const std::string& path) override
    {
        calls.push_back("open " + path);
        const auto found = pictures.find(path);
        if (found == pictures.end()) return kImageFileNotFound;
        if (found->second.error != 0) return found->second.error;
        const int32_t handle = nextHandle_++;
        open_[handle] = found->second.size;
        return handle;
    }
    TBitmapHeader GetBitmapHeader(int32_t handle) override
    {
        const auto found = open_.find(handle);
        return found == open_.end() ? TBitmapHeader{} : found->second;
    }
    void DisplayBitmap(int32_t handle, Surface& surface, int32_t x, int32_t y, int32_t width,
                       int32_t height) override
    {
        calls.push_back("display " + std::to_string(handle));
        const TBitmapHeader size = GetBitmapHeader(handle);
        surface.DrawRaster({size.Width, size.Height, {}}, {x, y, x + width, y + height});
    }
    void DeleteBitmap(int32_t handle) override
    {
        calls.push_back("delete " + std::to_string(handle));
        open_.erase(handle);
    }

    size_t OpenCount() const { return open_.size(); }
    size_t Opens() const
    {
        size_t n = 0;
        for (const auto& c : calls) n += c.rfind("open ", 0) == 0 ? 1 : 0;
        return n;
    }

private:
    int32_t nextHandle_ = 0;
    std::map<int32_t, TBitmapHeader> open_;
};

} // namespace tabulon::fixtures
