#pragma once
// The design window's 31 tools, by index; one of them is active.
#include <array>
#include <memory>

#include "core/design/tools/design_tool.h"

namespace tabulon {

class TToolSet {
public:
    static constexpr int kCount = 31;

    TToolSet();

    TDesignTool& Active() { return *tools_[size_t(active_)]; }
    int ActiveIndex() const { return active_; }
    TDesignTool& At(int index) { return *tools_[size_t(index)]; }

    // The active tool is deactivated (dropping a gesture it had under way), tool index
    // activated; CurrentToolIndex follows. An index outside 0..30 changes nothing.
    void SelectTool(TDesignContext& context, int index);

private:
    std::array<std::unique_ptr<TDesignTool>, kCount> tools_;
    int active_ = 0;
};

} // namespace tabulon
