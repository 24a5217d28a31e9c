/*
 * Chooses between two ways of drawing a picture file and gives both the same outcome: the natural
 * size through the reference parameters, success as the return value, a read failure's code
 * through the link's callback. The name is tested first, so a file named as a metafile goes to the
 * player without its header being checked here. Other files pass through load, decompress, header,
 * display and delete, in that order.
 */
#include "core/render/picture_drawing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "core/base/file_system.h"
#include "core/picture/draw_metafile_file.h"
#include "core/picture/wmf_header.h"

namespace tabulon {
namespace {

void Report(TImageLibraryLink& link, int32_t code, const std::string& path)
{
    // The callback is optional; without one the caller learns of a failure only from the return
    // value.
    if (link.ImageError) link.ImageError(code, path);
}

} // namespace

bool HasMetafileExtension(std::string_view path)
{
    const size_t nameStart = path.find_last_of("/\\");
    // Only the last path component is searched, so the dot in "art.v2/logo" does not count as an
    // extension.
    const std::string_view name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = name.substr(dot);
    return extension.size() == 4 &&
           std::equal(extension.begin(), extension.end(), ".WMF", [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

bool HoldsMetafile(FileSystem& files, const std::string& path)
{
    const auto in = files.OpenForReading(path);
    if (!in) return false;
    std::array<uint8_t, kPlaceableHeaderSize> head{};
    const size_t got = in->Read(head.data(), head.size());
    // Only the bytes actually read are tested, so a file shorter than the header is not judged by
    // the zero padding.
    return LooksLikeMetafile(std::span(head).first(got));
}

bool DrawPicture(Surface& surface, const TLabelDocument& document, TImageLibraryLink& link, int32_t x,
                 int32_t y, int32_t& naturalWidth, int32_t& naturalHeight, int32_t width,
                 int32_t height, const std::string& path)
{
    naturalWidth = 0;
    naturalHeight = 0;
    // A metafile is told by its name, as the file dialog offers it, or by its content, as
    // every other picture format is.
    if (HasMetafileExtension(path) || HoldsMetafile(DiskFileSystem(), path)) {
        const int32_t code = DrawMetafileFile(surface, DiskFileSystem(), x, y, naturalWidth, naturalHeight,
                                              width, height, path);
        if (code != 0) Report(link, code, path);
        return code == 0;
    }

    ImageLibrary* library = LoadImageLibrary(link);
    if (library == nullptr) return false;
    const int32_t handle = library->DecompressBitmap(path);
    if (handle < 0) {
        Report(link, handle, path);
        return false;
    }
    const TBitmapHeader header = library->GetBitmapHeader(handle);
    naturalWidth = header.Width;
    naturalHeight = header.Height;
    int32_t drawWidth = width;
    int32_t drawHeight = height;
    // Natural size needs both to be 0; with 100 x 0 the values are passed on unchanged.
    if (width == 0 && height == 0) {
        drawWidth = std::max(naturalWidth, 1);
        drawHeight = std::max(naturalHeight, 1);
    }
    library->DisplayBitmap(handle, surface, x, y, drawWidth, drawHeight);
    library->DeleteBitmap(handle);
    return true;
}

} // namespace tabulon
