/*
 * Compares each activation report with the remembered child and returns only the steps that a real
 * change needs.
 */
#include "core/shell/child_activation.h"

namespace tabulon {

TActivationSteps TActivationTracker::Reported(const void* child, size_t openChildren)
{
    TActivationSteps steps;
    if (!child) {
        // Keeps active_ as it is, so a later report of the same child again yields no steps.
        if (openChildren > 0) return steps;
        steps.Deactivate = active_ != nullptr;
        // mainMenuShown_ starts false, so the first report without children shows the menu;
        // repeats do not.
        steps.ShowMainMenu = !mainMenuShown_ || active_ != nullptr;
        active_ = nullptr;
        mainMenuShown_ = true;
        return steps;
    }
    if (child == active_) return steps;
    steps.Deactivate = active_ != nullptr;
    steps.Activate = true;
    active_ = child;
    mainMenuShown_ = false;
    return steps;
}

void TActivationTracker::Forget(const void* child)
{
    if (child == active_) active_ = nullptr;
}

} // namespace tabulon
