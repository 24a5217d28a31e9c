#pragma once
// The independent decoder of the bar code tests: zbar's image scanner over a grey copy of a
// rendered image, with only the symbologies asked for enabled.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <zbar.h>

namespace tabulon::testing {

using zbar::zbar_config_t;
using zbar::zbar_symbol_type_t;

struct ZbarSymbol {
    zbar_symbol_type_t type;
    std::string data;
};

// Each setting is (symbology, config, value) as zbar_image_scanner_set_config takes it; all
// symbologies start disabled.
struct ZbarSetting {
    zbar_symbol_type_t symbology;
    zbar_config_t config;
    int value;
};

std::vector<ZbarSymbol> ZbarDecode(const QImage& image,
                                   std::initializer_list<ZbarSetting> settings);

} // namespace tabulon::testing
