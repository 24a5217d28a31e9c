/*
 * Drives the stock selection window and the layout edit that works on top of it, with scripted
 * answers in place of the user's clicks. Both share one program state: the selection changes the
 * list at once and can put it back on cancel, while the layout edit changes the active stock and
 * writes it into the list entry only on OK. The list and index are set before a window is built,
 * because it starts from them.
 */
#include "core/commands/stock_windows.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/program/program_state.h"
#include "core/stock/stock_fields.h"
#include "core/ui/scripted_ui.h"
#include "support/named_stocks.h"
#include "support/label_stock_print.h"
#include "support/temp_dir.h"
#include "support/strict_ui.h"

namespace tabulon {
namespace {

using fixtures::Named;
using fixtures::Names;

struct StockWindows : ::testing::Test {
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    fixtures::TempDir dir;

    StockWindows()
    {
        // Turns a question without a scripted answer into a test failure, so an unexpected box
        // can't pass unnoticed.
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
        // Saving then goes to the temporary folder, where the OK test looks for LBSPECS.DAT.
        state.StartDir = dir.Path().string() + "/";
        state.StockList = {Named("A", 1), Named("B", 2), Named("C", 3)};
        state.StockIndex = 1;
    }
};

TEST_F(StockWindows, NewInsertsACopyAboveTheSelectionAndDeleteSelectsWhatShows)
{
    TStockSelection w(state);
    // The selection starts on "B" at index 1, so the copy lands at 1 and pushes "B" to 2.
    ui.answers = {MbResult::Ok};
    ASSERT_TRUE(w.New());
    EXPECT_EQ(Names(state.StockList), (std::vector<std::string>{"A", "New Label", "B", "C"}));
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_EQ(state.ActiveStock.Name, "New Label");

    // Index 3 is "C", the last of four. Once it is deleted that index no longer exists, so the
    // selection drops to 2.
    w.Select(3);
    ui.answers = {MbResult::Ok};
    ASSERT_TRUE(w.Delete());  // the last line: the one before it is selected, and active
    EXPECT_EQ(Names(state.StockList), (std::vector<std::string>{"A", "New Label", "B"}));
    EXPECT_EQ(w.Selected(), 2);
    EXPECT_EQ(state.ActiveStock.Name, "B");

    ui.answers = {MbResult::Cancel};
    EXPECT_FALSE(w.Delete());
    EXPECT_EQ(state.StockList.size(), 3u);
}

TEST_F(StockWindows, TheOnlyEntryIsNeverDeleted)
{
    state.StockList = {Named("A", 1)};
    state.StockIndex = 0;
    TStockSelection w(state);
    // The question is answered with Ok, so the refusal doesn't come from the user.
    ui.answers = {MbResult::Ok};
    EXPECT_FALSE(w.Delete());
    EXPECT_EQ(state.StockList.size(), 1u);
}

TEST_F(StockWindows, CancelPutsBackTheListTheChoiceAndTheActiveStock)
{
    TStockSelection w(state);
    // One Ok each for New and Delete. They leave "New Label", "B", "C", and cancelling has to
    // bring back the list as it was when the window opened.
    ui.answers = {MbResult::Ok, MbResult::Ok};
    w.New();
    w.Select(0);
    w.Delete();
    state.ActiveStock.Width = 7;
    w.Cancel();
    EXPECT_EQ(Names(state.StockList), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(state.StockIndex, 1);
    EXPECT_EQ(state.ActiveStock, Named("B", 2));
}

TEST_F(StockWindows, OkAsksToSaveAChangedListAndCancelKeepsTheWindow)
{
    TStockSelection unchanged(state);
    EXPECT_TRUE(unchanged.Ok());  // nothing asked

    TStockSelection w(state);
    // Customizing is enough to count the list as changed, which is what makes Ok ask.
    w.Customize();
    const struct {
        MbResult answer;
        bool closes;
        bool saved;
    } cases[] = {{MbResult::Cancel, false, false}, {MbResult::No, true, false}, {MbResult::Yes, true, true}};
    // The order matters: Cancel and No leave no file behind, so the file found after Yes was
    // written by that answer.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ui.answers = {cases[i].answer};
        EXPECT_EQ(w.Ok(), cases[i].closes);
        EXPECT_EQ(ui.messages.back().text, "Save changes to file ?");
        EXPECT_EQ(std::filesystem::exists(dir.Path().string() + "/LBSPECS.DAT"), cases[i].saved);
    }
    // The owner's closing asks again even after the save, and its text has no space before the
    // question mark.
    ui.answers = {MbResult::Cancel};
    EXPECT_FALSE(w.OwnerClosing());
    EXPECT_EQ(ui.messages.back().text, "Save changes to file?");
}

TEST_F(StockWindows, LayoutFieldsGoIntoTheActiveStockAsTypedAndOkStoresTheEntry)
{
    TStockSelection w(state);
    TStockLayoutEdit edit(state, &w);
    EXPECT_EQ(edit.FieldText(kStockFieldWidth), " 2.000");
    // Widths from 0.1 to 100 are taken, both ends included, and spaces around the number are
    // allowed. The rows share one stock, so a refused row expects the width the last accepted one
    // left, such as 100 after "100.01".
    const struct {
        const char* text;
        bool taken;
        double width;
    } cases[] = {{"0.05", false, 2}, {"0.1", true, 0.1}, {"100", true, 100}, {"100.01", false, 100},
                 {"12abc", false, 100}, {"nan", false, 100}, {"1e999", false, 100}, {" 2.5 ", true, 2.5}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(edit.EditField(kStockFieldWidth, cases[i].text), cases[i].taken);
        EXPECT_EQ(state.ActiveStock.Width, cases[i].width);
    }
    EXPECT_EQ(state.StockList[1].Width, 2);  // the entry changes only on OK

    // Declining leaves the entry alone and keeps the typed 2.5, so the second Ok can still store
    // it.
    ui.answers = {MbResult::Cancel};
    EXPECT_FALSE(edit.Ok("Badges"));
    EXPECT_EQ(state.StockList[1].Name, "B");
    ui.answers = {MbResult::Ok};
    EXPECT_TRUE(edit.Ok("Badges"));
    EXPECT_EQ(state.StockList[1].Name, "Badges");
    EXPECT_EQ(state.StockList[1].Width, 2.5);
    EXPECT_TRUE(w.Changed());
}

} // namespace
} // namespace tabulon
