#pragma once
// Stock definitions for the stock tests: a default sheet under a name of the test's.
#include <string>
#include <vector>

#include "core/stock/label_stock.h"

namespace tabulon::fixtures {

inline TLabelSpec Named(const char* name, double width)
{
    TLabelSpec s = DefaultLabelSpec();
    s.Name = name;
    s.Width = width;
    return s;
}

inline std::vector<std::string> Names(const std::vector<TLabelSpec>& list)
{
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.Name);
    return out;
}

} // namespace tabulon::fixtures
