#include "core/picture/picture_format.h"

#include <algorithm>
#include <string_view>

#include "core/base/byte_reader.h"
#include "core/picture/eps_file.h"
#include "core/picture/gem_img_decoder.h"
#include "core/picture/pcx_decoder.h"
#include "core/picture/tga_decoder.h"

namespace tabulon {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                                                       [](char c, uint8_t b) { return uint8_t(c) == b; });
}

// "BM", then the info header's own size at offset 14 is one of the published headers'.
bool LooksLikeBmp(std::span<const uint8_t> bytes)
{
    if (!StartsWith(bytes, "BM") || bytes.size() < 18) return false;
    switch (PeekU32(bytes.data() + 14)) {
    case 12: case 16: case 40: case 52: case 56: case 64: case 108: case 124: return true;
    default: return false;
    }
}

// The WordPerfect prefix, then product type 1 and file type 0x16 (a graphics file).
bool LooksLikeWpg(std::span<const uint8_t> bytes)
{
    return bytes.size() >= 16 && StartsWith(bytes, "\xFFWPC") && bytes[8] == 1 && bytes[9] == 0x16;
}

// An XML or SVG text whose first element within its opening bytes is an svg element. A byte
// order mark and leading blanks are allowed.
bool LooksLikeSvg(std::span<const uint8_t> bytes)
{
    constexpr size_t kLookAt = 4096;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kLookAt));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '<') return false;
    for (size_t at = text.find("<svg", first); at != std::string_view::npos;
         at = text.find("<svg", at + 1)) {
        const size_t next = at + 4;
        if (next < text.size() && std::string_view(" \t\r\n>").find(text[next]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

PictureFormat RecognisePictureFormat(std::span<const uint8_t> bytes)
{
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return PictureFormat::Png;
    if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return PictureFormat::Gif;
    if (StartsWith(bytes, "\xFF\xD8\xFF")) return PictureFormat::Jpeg;
    if (StartsWith(bytes, std::string_view("II*\0", 4)) ||
        StartsWith(bytes, std::string_view("MM\0*", 4))) {
        return PictureFormat::Tiff;
    }
    if (LooksLikeBmp(bytes)) return PictureFormat::Bmp;
    if (LooksLikeWpg(bytes)) return PictureFormat::Wpg;
    if (LooksLikeDosEps(bytes) || StartsWith(bytes, "%!")) return PictureFormat::Eps;
    if (LooksLikeSvg(bytes)) return PictureFormat::Svg;
    if (LooksLikePcx(bytes)) return PictureFormat::Pcx;
    if (LooksLikeGemImg(bytes)) return PictureFormat::GemImg;
    if (LooksLikeTga(bytes)) return PictureFormat::Tga;
    return PictureFormat::Unknown;
}

} // namespace tabulon
