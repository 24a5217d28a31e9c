/*
 * Files each handle either as kept, under path and file stamp and released only by the destructor,
 * or as passed through, released by DeleteBitmap or at the latest by the destructor.
 */
#include "core/picture/picture_cache.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace tabulon {
namespace {

std::optional<std::tuple<uintmax_t, int64_t>> SizeAndTime(const std::string& path)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return std::tuple{size, int64_t(time.time_since_epoch().count())};
}

} // namespace

CachingImageLibrary::~CachingImageLibrary()
{
    for (const auto& [key, handle] : kept_) {
        // Negative values are remembered error codes, with no bitmap to delete.
        if (handle >= 0) inner_.DeleteBitmap(handle);
    }
    for (int32_t handle : passedThrough_) inner_.DeleteBitmap(handle);
}

int32_t CachingImageLibrary::DecompressBitmap(const std::string& path)
{
    const auto stamp = SizeAndTime(path);
    if (!stamp) {
        const int32_t handle = inner_.DecompressBitmap(path);
        if (handle >= 0) passedThrough_.insert(handle);
        return handle;
    }
    // A file whose size or time changed makes a new key; the old handle stays open beside the new
    // one.
    Key key{path, std::get<0>(*stamp), std::get<1>(*stamp)};
    const auto found = kept_.find(key);
    if (found != kept_.end()) return found->second;
    const int32_t handle = inner_.DecompressBitmap(path);
    kept_.emplace(std::move(key), handle);
    return handle;
}

void CachingImageLibrary::DeleteBitmap(int32_t handle)
{
    // A kept handle is not in this set, so nothing happens: other callers may have been given the
    // same one.
    if (passedThrough_.erase(handle) != 0) inner_.DeleteBitmap(handle);
}

} // namespace tabulon
