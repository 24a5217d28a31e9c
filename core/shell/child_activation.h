#pragma once
// Which activation steps to run when the platform reports the active child window. The
// platform reports more often than the active child changes: a modal box that closes
// re-activates the child that was active, and the application losing the focus reports no
// active child while the children are all still there. Running the steps again then would
// post the database window's notice once more (and again after that notice's own box).
#include <cstddef>

namespace tabulon {

struct TActivationSteps {
    // The child that was active stops being active (umChildDeactivated).
    bool Deactivate = false;
    // The reported child becomes active: its menu, its activation message.
    bool Activate = false;
    // No child is left: "MENUMAIN" and no buttons.
    bool ShowMainMenu = false;
};

class TActivationTracker {
public:
    // child is the reported active child (nullptr for none); openChildren the number of
    // child windows that are still open, not counting one that is being closed.
    TActivationSteps Reported(const void* child, size_t openChildren);
    // A child window is gone; when it was the active one, none is active now.
    void Forget(const void* child);

    const void* Active() const { return active_; }

private:
    const void* active_ = nullptr;
    bool mainMenuShown_ = false;
};

} // namespace tabulon
