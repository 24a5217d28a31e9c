#pragma once
// Readable failure messages for stock values.
#include <ostream>

#include "core/stock/stock_file_format.h"

namespace tabulon {

inline void PrintTo(const TLabelSpec& s, std::ostream* os)
{
    *os << FormatStockLine(s).substr(0, FormatStockLine(s).size() - 2);
}

} // namespace tabulon
