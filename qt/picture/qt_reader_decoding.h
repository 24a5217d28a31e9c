#pragma once
// BMP, GIF, JPEG, PNG and TIFF pictures through Qt's image readers (TIFF from the image
// format plugins). Animated and multi-page files give their first picture.
#include <cstdint>
#include <span>

#include "core/picture/decode_result.h"
#include "core/picture/picture_format.h"

namespace tabulon {

// kImageFormatNotAllowed when no reader for the format is installed.
DecodeResult DecodeWithQtReader(std::span<const uint8_t> bytes, PictureFormat format);

} // namespace tabulon
