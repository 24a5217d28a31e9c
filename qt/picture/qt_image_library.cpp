#include "qt/picture/qt_image_library.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>
#include <vector>

#include "core/base/file_system.h"
#include "core/picture/image_error.h"

namespace tabulon {
namespace {

// Larger files are no clip art worth reading into memory.
constexpr uintmax_t kMaxFileBytes = uintmax_t(512) << 20;

// Boxes of a damaged layout may reach any 32-bit coordinate; no device is this large, and
// within it widths and heights stay 32-bit numbers.
constexpr int64_t kFarthest = int64_t(1) << 28;

int32_t Within(int64_t v) { return int32_t(std::clamp(v, -kFarthest, kFarthest)); }

} // namespace

int32_t QtImageLibrary::DecompressBitmap(const std::string& path)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return kImageFileNotFound;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return kImageDiskReadError;
    if (size > kMaxFileBytes) return kImageOutOfMemory;

    // A picture may ask for hundreds of megabytes; memory that cannot be had is an answer of
    // its own, not the end of the program.
    try {
        // Through the disk's reader, which opens plain files only and never waits on a pipe
        // put in the picture's place since the look above.
        std::vector<uint8_t> bytes;
        if (!DiskFileSystem().ReadAll(path, bytes)) return kImageDiskReadError;
        if (bytes.size() > kMaxFileBytes) return kImageOutOfMemory;

        const std::string directory = std::filesystem::absolute(path, error).parent_path().string();
        PictureDecodeResult decoded = DecodePicture(bytes, options_, directory);
        if (decoded.error != 0) return decoded.error;
        const int32_t handle = NewHandle();
        open_[handle] = std::move(decoded.picture);
        return handle;
    } catch (const std::bad_alloc&) {
        return kImageOutOfMemory;
    }
}

TBitmapHeader QtImageLibrary::GetBitmapHeader(int32_t handle)
{
    const auto found = open_.find(handle);
    return found == open_.end() ? TBitmapHeader{} : found->second->NaturalSize();
}

void QtImageLibrary::DisplayBitmap(int32_t handle, Surface& surface, int32_t x, int32_t y, int32_t width,
                                   int32_t height)
{
    const auto found = open_.find(handle);
    if (found == open_.end()) return;
    found->second->Draw(surface, {Within(x), Within(y), Within(int64_t(x) + width),
                                  Within(int64_t(y) + height)});
}

void QtImageLibrary::DeleteBitmap(int32_t handle) { open_.erase(handle); }

int32_t QtImageLibrary::NewHandle()
{
    while (open_.count(next_) != 0) next_ = next_ == std::numeric_limits<int32_t>::max() ? 0 : next_ + 1;
    const int32_t handle = next_;
    next_ = next_ == std::numeric_limits<int32_t>::max() ? 0 : next_ + 1;
    return handle;
}

} // namespace tabulon
