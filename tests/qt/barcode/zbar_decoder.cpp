/*
 * Hands a Qt image to zbar as a bare 8-bit grey raster and copies out the symbols it finds. Each
 * call creates and destroys its own scanner and zbar image, so settings do not carry over from one
 * decode to the next.
 */
#include "tests/qt/barcode/zbar_decoder.h"

#include <cstring>

namespace tabulon::testing {

using namespace zbar;

std::vector<ZbarSymbol> ZbarDecode(const QImage& image,
                                   std::initializer_list<ZbarSetting> settings)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    // zbar wants rows without padding; QImage pads each row to four bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * w], grey.constScanLine(y), w);
    }

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // ZBAR_NONE addresses all symbologies at once, so this must come before the caller's settings
    // or it would switch them off again.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    for (const auto& s : settings) {
        zbar_image_scanner_set_config(scanner, s.symbology, s.config, s.value);
    }

    zbar_image_t* zimage = zbar_image_create();
    zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // With no cleanup handler zbar does not free the data: pixels keeps ownership and must outlive
    // zimage.
    zbar_image_set_data(zimage, pixels.data(), pixels.size(), nullptr);

    std::vector<ZbarSymbol> found;
    if (zbar_scan_image(scanner, zimage) > 0) {
        for (const zbar_symbol_t* s = zbar_image_first_symbol(zimage); s; s = zbar_symbol_next(s)) {
            // The text is copied into a std::string because zbar's own copy goes away with the
            // image below.
            found.push_back({zbar_symbol_get_type(s), zbar_symbol_get_data(s)});
        }
    }
    zbar_image_destroy(zimage);
    zbar_image_scanner_destroy(scanner);
    return found;
}

} // namespace tabulon::testing
