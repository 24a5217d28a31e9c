#pragma once
// A surface that draws nothing and measures every text as 10 pixels a character, 50 high:
// what is left of a drawing is the caller's own share of the work.
#include "core/design/blank_surface.h"

namespace tabulon::bench_support {

class NullSurface : public TBlankSurface {
public:
    int32_t DrawText(std::string_view text, IntRect& box, uint32_t flags) override
    {
        if (flags & kDtCalcRect) {
            box.right = box.left + int32_t(text.size()) * 10;
            box.bottom = box.top + 50;
        }
        return 50;
    }
};

} // namespace tabulon::bench_support
