#pragma once
// The image library of the program: every picture format the clip-art file dialog offers,
// plus PNG and SVG, told by content (picture_decoding.h). Pictures are drawn at the device's
// resolution: rasters stretched smoothly and kept lossless in PDFs, vectors as vectors.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/picture/image_library.h"
#include "qt/picture/picture_decoding.h"

namespace tabulon {

class QtImageLibrary final : public ImageLibrary {
public:
    explicit QtImageLibrary(PictureDecodeOptions options = {}) : options_(options) {}

    // kImageFileNotFound for a path that is no file, kImageDiskReadError for one that cannot
    // be read, kImageOutOfMemory for one too large to read.
    int32_t DecompressBitmap(const std::string& path) override;
    TBitmapHeader GetBitmapHeader(int32_t handle) override;
    void DisplayBitmap(int32_t handle, Surface& surface, int32_t x, int32_t y, int32_t width,
                       int32_t height) override;
    void DeleteBitmap(int32_t handle) override;

private:
    int32_t NewHandle();

    PictureDecodeOptions options_;
    std::map<int32_t, std::shared_ptr<const QtPicture>> open_;
    int32_t next_ = 0;
};

} // namespace tabulon
