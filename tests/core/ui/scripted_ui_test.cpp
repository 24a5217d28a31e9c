/*
 * Queues answers in a ScriptedUi and checks that each dialog call uses up one of them in order,
 * with an empty optional standing for Cancel. Once the queue is empty a call still behaves as
 * cancelled, but it is also reported by name through the unscripted callback.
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
    // The colour passed in is recorded on each call, even a cancelled one: 9,9,9 first, then the
    // 1,2,3 the first answer left in c.
    EXPECT_EQ(ui.colorRequests, (std::vector<TColorRef>{RGB(9, 9, 9), RGB(1, 2, 3), RGB(1, 2, 3)}));
}

TEST(ScriptedUi, ADialogOfSeveralFilesTakesItsSetsThenTheOneFileScripts)
{
    ScriptedUi ui;
    std::vector<std::string> unscripted;
    ui.unscripted = [&](const std::string& q) { unscripted.push_back(q); };
    ui.fileSets = {std::vector<std::string>{"/a.xml", "/b.xml"}, std::nullopt};
    ui.files = {std::string("/c.xml"), std::nullopt};
    FileDialogRequest r;
    r.title = "Import Label Templates";
    using Paths = std::vector<std::string>;
    EXPECT_EQ(ui.ChooseFiles(r), (Paths{"/a.xml", "/b.xml"}));
    EXPECT_EQ(ui.ChooseFiles(r), Paths{}) << "cancelled";
    EXPECT_EQ(ui.ChooseFiles(r), (Paths{"/c.xml"})) << "one file chosen";
    EXPECT_EQ(ui.ChooseFiles(r), Paths{}) << "cancelled";
    EXPECT_TRUE(unscripted.empty());
    EXPECT_EQ(ui.ChooseFiles(r), Paths{}) << "the script has run out";
    EXPECT_EQ(unscripted, (Paths{"file dialog \"Import Label Templates\""}));
    // Two answers from fileSets, two from files and the unanswered call make five.
    EXPECT_EQ(ui.fileRequests.size(), 5u);
}

} // namespace
} // namespace tabulon
