/*
 * Passes the bytes to a converter looked up once in the WPG module and returns its code, with SVG
 * text only when that code is 0.
 */
#include "qt/picture/wpg_svg.h"

#include "core/picture/image_error.h"
#include "qt/modules/loadable_module.h"

namespace tabulon {

SvgConversion WpgToSvg(std::span<const uint8_t> bytes)
{
    using Convert = int (*)(const uint8_t*, size_t, QByteArray*);
    static const auto convert = reinterpret_cast<Convert>(ModuleSymbol("tabulon-wpg.so", "tabulon_wpg_to_svg"));
    if (!convert) return {kImageNoBitmapFound, {}};
    SvgConversion result;
    result.error = convert(bytes.data(), bytes.size(), &result.svg);
    if (result.error != 0) result.svg.clear();
    return result;
}

} // namespace tabulon
