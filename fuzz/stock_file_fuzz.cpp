// The stock file reader on arbitrary bytes; whatever it reads must write and read back to
// the same definitions' written form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/stock/stock_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tabulon;
    const TStockText text = ParseStockText({reinterpret_cast<const char*>(data), size});
    const std::string written = FormatStockText(text.Stocks);
    const TStockText again = ParseStockText(written);
    if (again.Stocks.size() != text.Stocks.size() || !again.Skipped.empty()) std::abort();
    if (FormatStockText(again.Stocks) != written) std::abort();
    return 0;
}
