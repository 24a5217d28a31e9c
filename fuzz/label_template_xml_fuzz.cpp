// libFuzzer target: the label-template XML (`tabulon stocks --import`) over arbitrary bytes,
// read with Qt's XML reader and converted to stocks as the import does, against a list that
// already holds one of the seed's names.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/stock/label_stock.h"
#include "core/stock/label_template.h"
#include "qt/stock/label_template_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tabulon::TTemplateFile read = tabulon::ParseLabelTemplates(std::span<const uint8_t>(data, size));
    if (!read.Error.empty()) return 0;
    static const std::vector<tabulon::TLabelSpec> existing = [] {
        std::vector<tabulon::TLabelSpec> list(1);
        list[0].Name = "Avery 5160 Address Labels";
        return list;
    }();
    tabulon::ConvertTemplates(read.Templates, existing);
    return 0;
}
