#pragma once
// Which picture format a file holds, told by its content: the extension a file was given
// says nothing the program relies on.
#include <cstdint>
#include <span>

namespace tabulon {

enum class PictureFormat {
    Unknown,
    Bmp,
    Gif,
    Jpeg,
    Png,
    Tiff,
    Svg,
    Wpg,  // WordPerfect Graphics 1 and 2
    Eps,  // plain PostScript or a DOS binary EPS
    Pcx,
    GemImg,
    Tga,
};

// Formats with a signature are told first; TGA, which has none, last.
PictureFormat RecognisePictureFormat(std::span<const uint8_t> bytes);

} // namespace tabulon
