#pragma once
// The "GRIDBOX" dialog's transfer record ("Grid & Ruler Control"): kept for the whole run,
// changed only by OK.
#include <string>

#include "core/base/translation.h"

namespace tabulon {

struct TGridBoxData {
    std::string XText = "1";  // edit 101, at most 39 characters
    std::string YText = "1";  // edit 102
    bool ShowGrid = true;     // check box 103 "&Show grid"
    bool GridSnap = true;     // check box 104 "&Grid Snap"
    bool Dot = true;          // radio 111 "&Dot"
    bool Line = false;        // radio 112 "&Line"
    bool Metric = false;      // radio 108 "&Metric"
    bool English = true;      // radio 107 "&English"
    std::string Heading = TR_NOOP("GridDialog", "Enter grid size");  // static 109
    std::string XUnit = " x 1/16";            // static 105
    std::string YUnit = " x 1/16";            // static 106
    bool operator==(const TGridBoxData&) const = default;
};

} // namespace tabulon
