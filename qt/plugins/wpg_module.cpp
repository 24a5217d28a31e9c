// WordPerfect Graphics as SVG text through libwpg and librevenge, in a module of its own:
// those libraries are loaded when the first WPG picture is read (qt/picture/wpg_svg.h), not at
// every start of the program.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <libwpg/libwpg.h>
#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>

#include "core/picture/image_error.h"

#define TABULON_EXPORT extern "C" __attribute__((visibility("default")))

// 0 with the drawing in svg, or an ImageError code.
TABULON_EXPORT int tabulon_wpg_to_svg(const uint8_t* bytes, size_t size, QByteArray* svg)
{
    using namespace tabulon;
    librevenge::RVNGStringStream input(bytes, static_cast<unsigned>(size));
    if (!libwpg::WPGraphics::isSupported(&input)) {
        // A whole header that names what is not read here, or a file too short to tell.
        const bool encrypted = size >= 16 && (bytes[12] != 0 || bytes[13] != 0);
        const bool otherVersion = size >= 16 && bytes[10] != 1 && bytes[10] != 2;
        const bool variant = encrypted || otherVersion;
        return variant ? kImageFormatNotAllowed : kImageCorruptedFile;
    }
    librevenge::RVNGStringVector pages;
    librevenge::RVNGSVGDrawingGenerator generator(pages, "svg");
    if (!libwpg::WPGraphics::parse(&input, &generator) || pages.empty() || pages[0].empty()) {
        return kImageCorruptedFile;
    }
    *svg = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
    svg->append(pages[0].cstr(), qsizetype(pages[0].size()));
    return 0;
}
