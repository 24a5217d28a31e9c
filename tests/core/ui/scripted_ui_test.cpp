/*
 * Checks a scripted user interface whose colour dialog takes its answers from a list: a colour
 * accepts, an empty optional cancels, and an exhausted list reports the question through a
 * callback and then cancels.
 */
#include "core/ui/scripted_ui.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(ScriptedUi, TheColourDialogTakesItsScriptAndReportsWhatItWasNotTold)
{
    ScriptedUi ui;
    std::vector<std::string> unscripted;
    ui.unscripted = [&](const std::string& q) { unscripted.push_back(q); };
    ui.colors = {RGB(1, 2, 3), std::nullopt};

    TColorRef c = RGB(9, 9, 9);
    EXPECT_TRUE(ui.ChooseColor(c));
    EXPECT_EQ(c, RGB(1, 2, 3));
    EXPECT_FALSE(ui.ChooseColor(c));  // cancelled
    EXPECT_EQ(c, RGB(1, 2, 3));
    EXPECT_TRUE(unscripted.empty());
    EXPECT_FALSE(ui.ChooseColor(c));  // the script has run out
    EXPECT_EQ(c, RGB(1, 2, 3));
    EXPECT_EQ(unscripted, (std::vector<std::string>{"colour dialog"}));
    // The requests record the colour passed in, so the second and third show RGB(1, 2, 3), left
    // there by the first answer.
    EXPECT_EQ(ui.colorRequests, (std::vector<TColorRef>{RGB(9, 9, 9), RGB(1, 2, 3), RGB(1, 2, 3)}));
}

} // namespace
} // namespace tabulon
