#pragma once
// Readable failure messages for stock values: every field, at full precision.
#include <iomanip>
#include <ostream>

#include "core/stock/label_stock.h"

namespace tabulon {

inline void PrintTo(const TLabelSpec& s, std::ostream* os)
{
    *os << std::setprecision(17) << s.Kind << " code " << s.TypeCode << " " << s.Width << " x "
        << s.Height << " in, " << s.Columns << " x " << s.Rows << ", curve " << s.FrameCurve
        << ", gaps " << s.HorzSpacing << "/" << s.VertSpacing << ", margins " << s.TopMargin
        << "/" << s.LeftMargin << ", spares " << s.Spare1 << "/" << s.Spare2 << "/" << s.Spare3
        << " \"" << s.Name << "\"";
}

} // namespace tabulon
