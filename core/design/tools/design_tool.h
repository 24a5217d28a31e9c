#pragma once
// One mouse tool of the design canvas. The canvas forwards each gesture to the active tool:
// Press, Move while the button is down, Release, and DoubleClick (which no press precedes
// and no release follows). Points are canvas pixels, already snapped to the grid where the
// gesture snaps. Tools draw their feedback into the context's canvas picture and ask every
// question through the UI services.
#include <cstdint>

#include "core/base/rect.h"
#include "core/design/design_context.h"

namespace tabulon {

class TDesignTool {
public:
    explicit TDesignTool(uint8_t id) : id_(id) {}
    virtual ~TDesignTool() = default;
    TDesignTool(const TDesignTool&) = delete;
    TDesignTool& operator=(const TDesignTool&) = delete;

    uint8_t Id() const { return id_; }

    virtual void Activate(TDesignContext&) {}
    virtual void Deactivate(TDesignContext&) {}
    // Drops a gesture that spans several presses (a polygon, a curve's bend) and erases its
    // feedback: the view is about to change, so its pixels would no longer mean the same place.
    virtual void Abandon(TDesignContext&) {}
    // Whether such a gesture is under way.
    virtual bool InProgress() const { return false; }

    virtual void Press(TDesignContext&, IntPoint) {}
    virtual void Move(TDesignContext&, IntPoint) {}
    virtual void Release(TDesignContext&) {}
    virtual void DoubleClick(TDesignContext&, IntPoint) {}

private:
    uint8_t id_;
};

// A tool that does nothing: tool 0 and the indices no command selects.
class TIdleTool : public TDesignTool {
public:
    using TDesignTool::TDesignTool;
};

} // namespace tabulon
