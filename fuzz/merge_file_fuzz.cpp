// A merge file beside a layout from arbitrary bytes, as opening the layout reads it: bytes
// that are no merge file are refused with a reason, and a merge file that is read back
// writes itself again as the same choice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/database/merge_choice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string layout = "/labels/L.LOF";
    std::string why;
    const auto choice = tabulon::ParseMergeFile(text, layout, &why);
    if (!choice) {
        if (why.empty()) std::abort();
        return 0;
    }
    const auto again = tabulon::ParseMergeFile(tabulon::MergeFileText(*choice, layout), layout);
    if (!again || !(*again == *choice)) std::abort();
    return 0;
}
