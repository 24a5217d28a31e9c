/*
 * Checks which steps a change of active child window calls for. Reports of the active child and
 * the number of open windows go into a TActivationTracker, which remembers the last child and
 * answers with the steps to run. Its answers therefore depend on the order of the reports.
 */
#include <gtest/gtest.h>

#include "core/shell/child_activation.h"

namespace tabulon {
namespace {

struct Step {
    const char* what;
    const void* child;
    size_t open;
    bool deactivate, activate, mainMenu;
};

// The rows form one sequence through a single tracker, so moving or removing a row changes what
// later rows must expect. A null child with windows still open keeps the remembered child, which
// is why its return runs no steps; a null child with none open deactivates it.
TEST(ChildActivation, StepsRunOnlyWhenTheActiveChildReallyChanges)
{
    int design = 0, preview = 0;
    const Step steps[] = {
        {"the design window opens", &design, 1, false, true, false},
        {"a message box closes over it", &design, 1, false, false, false},
        {"the preview is chosen", &preview, 2, true, true, false},
        {"the application loses the focus", nullptr, 2, false, false, false},
        {"and gets it back", &preview, 2, false, false, false},
        {"back to the design window", &design, 2, true, true, false},
        {"the last windows are closed", nullptr, 0, true, false, true},
        {"reported again", nullptr, 0, false, false, false},
        {"a new design window", &design, 1, false, true, false},
    };
    TActivationTracker tracker;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const TActivationSteps got = tracker.Reported(s.child, s.open);
        EXPECT_EQ(got.Deactivate, s.deactivate);
        EXPECT_EQ(got.Activate, s.activate);
        EXPECT_EQ(got.ShowMainMenu, s.mainMenu);
    }
}

TEST(ChildActivation, AWindowThatIsGoneIsNotDeactivatedLater)
{
    // Only the addresses of these variables matter, as identities of the windows.
    int design = 0, preview = 0;
    TActivationTracker tracker;
    tracker.Reported(&design, 2);
    tracker.Forget(&design);
    EXPECT_EQ(tracker.Active(), nullptr);
    const TActivationSteps got = tracker.Reported(&preview, 1);
    EXPECT_FALSE(got.Deactivate);
    EXPECT_TRUE(got.Activate);
    // Forgetting a window that is not the active one must leave the active one alone.
    tracker.Forget(&design);
    EXPECT_EQ(tracker.Active(), &preview);
}

TEST(ChildActivation, TheMainMenuIsShownAtStartBeforeAnyChild)
{
    TActivationTracker tracker;
    EXPECT_TRUE(tracker.Reported(nullptr, 0).ShowMainMenu);
    EXPECT_FALSE(tracker.Reported(nullptr, 0).ShowMainMenu);
}

} // namespace
} // namespace tabulon
