/*
 * Checks the questions and notices that come up around closing windows, image errors and unsaved
 * database fields. MayExit puts its questions through a callback, while ConfirmClosePreview and
 * DatabaseNotice talk to a ScriptedUi that hands out prepared answers and records the messages.
 * The image error latch decides without any user interface whether an error is new within the
 * current command.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/shell/closing.h"
#include "core/shell/image_error_latch.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

const char* Name(TExitAsker who)
{
    switch (who) {
    case TExitAsker::StockList: return "stock list";
    case TExitAsker::Record: return "record";
    case TExitAsker::Layout: return "layout";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "?";
}

TEST(Closing, ExitAsksStockListRecordLayoutAndStopsAtTheFirstRefusal)
{
    struct Case {
        const char* what;
        std::vector<bool> answers;  // per asker in order
        bool exits;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"all agree", {true, true, true}, true, {"stock list", "record", "layout"}},
        {"the stock list refuses", {false, true, true}, false, {"stock list"}},
        {"the record refuses", {true, false, true}, false, {"stock list", "record"}},
        {"the layout refuses", {true, true, false}, false, {"stock list", "record", "layout"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> asked;
        // Records who was asked before answering, so the list also shows that nobody is asked
        // after a refusal. The enumerator's value indexes the answers, which ties the rows to the
        // order stock list, record, layout; at() throws if a value lies beyond them.
        const bool exits = MayExit([&](TExitAsker who) {
            asked.push_back(Name(who));
            return c.answers.at(static_cast<size_t>(who));
        });
        EXPECT_EQ(exits, c.exits);
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(Closing, ThePreviewAsksYesOrNo)
{
    for (MbResult answer : {MbResult::Yes, MbResult::No}) {
        ScriptedUi ui;
        // Makes the test fail with the question's text when the handler is called, so an
        // unexpected question cannot go unnoticed.
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << q; };
        ui.answers = {answer};
        EXPECT_EQ(ConfirmClosePreview(ui), answer == MbResult::Yes);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Close the Print Preview window?");
        EXPECT_EQ(ui.messages[0].caption, "Tabulon");
        EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNo);
        EXPECT_EQ(ui.messages[0].icon, MbIcon::Question);
    }
}

// The file and the code together form the key: the same file with another code, or another file
// with the same code, counts as new. CommandBegins empties the memory, so a repeated command
// reports its errors again.
TEST(ImageErrorLatch, OncePerFileAndCodeInOneCommand)
{
    TImageErrorLatch latch;
    EXPECT_TRUE(latch.First("a.pcx", -3));
    EXPECT_FALSE(latch.First("a.pcx", -3));
    EXPECT_TRUE(latch.First("a.pcx", -2));
    EXPECT_TRUE(latch.First("b.pcx", -3));
    latch.CommandBegins();
    EXPECT_TRUE(latch.First("a.pcx", -3));
}

} // namespace
} // namespace tabulon

#include "core/program/program_state.h"
#include "core/shell/database_notice.h"

namespace tabulon {
namespace {

TEST(DatabaseNotice, ShownOnlyWhileTheFieldsAreUnsaved)
{
    ScriptedUi ui;
    ui.unscripted = [](const std::string& q) { ADD_FAILURE() << q; };
    TProgramState state(ui);
    // The result is 0 with and without a message, so only the recorded messages tell the two cases
    // apart.
    EXPECT_EQ(DatabaseNotice(state), 0);
    EXPECT_TRUE(ui.messages.empty());
    state.Document.DbFieldsChanged = 1;
    ui.answers = {MbResult::Ok};
    EXPECT_EQ(DatabaseNotice(state), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please SAVE screen layout of the\n\rLabel/Database Design window "
                                   "before\n\rentering data in this Database window");
    EXPECT_EQ(ui.messages[0].caption, "Notice");
    EXPECT_EQ(ui.messages[0].icon, MbIcon::Information);
}

} // namespace
} // namespace tabulon
