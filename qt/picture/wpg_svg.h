#pragma once
// WordPerfect Graphics (versions 1 and 2, vector and bitmap records) as SVG text, written by
// libwpg through librevenge's SVG generator (in their module, tabulon-wpg.so:
// qt/modules/loadable_module.h), so the drawing stays vectors.
#include <cstdint>
#include <span>

#include <QByteArray>

namespace tabulon {

struct SvgConversion {
    int32_t error = 0;  // an ImageError code
    QByteArray svg;
};

// kImageFormatNotAllowed for a WordPerfect file libwpg does not take (an encrypted one, a
// version it does not know), kImageCorruptedFile when its records do not parse,
// kImageNoBitmapFound when the module is not there.
SvgConversion WpgToSvg(std::span<const uint8_t> bytes);

} // namespace tabulon
