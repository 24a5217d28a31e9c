#include "qt/picture/wpg_svg.h"

#include <libwpg/libwpg.h>
#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>

#include "core/picture/image_error.h"

namespace tabulon {

SvgConversion WpgToSvg(std::span<const uint8_t> bytes)
{
    librevenge::RVNGStringStream input(bytes.data(), static_cast<unsigned>(bytes.size()));
    if (!libwpg::WPGraphics::isSupported(&input)) {
        // A whole header that names what is not read here, or a file too short to tell.
        const bool encrypted = bytes.size() >= 16 && (bytes[12] != 0 || bytes[13] != 0);
        const bool otherVersion = bytes.size() >= 16 && bytes[10] != 1 && bytes[10] != 2;
        const bool variant = encrypted || otherVersion;
        return {variant ? kImageFormatNotAllowed : kImageCorruptedFile, {}};
    }
    librevenge::RVNGStringVector pages;
    librevenge::RVNGSVGDrawingGenerator generator(pages, "svg");
    if (!libwpg::WPGraphics::parse(&input, &generator) || pages.empty() || pages[0].empty()) {
        return {kImageCorruptedFile, {}};
    }
    QByteArray svg("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
    svg.append(pages[0].cstr(), qsizetype(pages[0].size()));
    return {0, svg};
}

} // namespace tabulon
