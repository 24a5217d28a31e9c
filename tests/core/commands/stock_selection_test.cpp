/*
 * Checks choosing, opening and cancelling on a list of three stocks, with a fresh program state
 * for each test. The calls work together through that state: the list, the index, the active copy,
 * its text fields and the saved copy that holds the choice made on opening.
 */
#include "core/commands/stock_selection.h"

#include <gtest/gtest.h>

#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/named_stocks.h"
#include "support/strict_ui.h"
#include "support/label_stock_print.h"

namespace tabulon {
namespace {

using fixtures::Named;

struct StockSelectionTest : ::testing::Test {
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};

    StockSelectionTest() { state.StockList = {Named("A", 1), Named("B", 2), Named("C", 3)}; }
};

TEST_F(StockSelectionTest, ChoosingMakesTheEntryActiveAndRestartsAtLabelOne)
{
    state.StartLabel = 7;
    ASSERT_TRUE(ChooseStock(state, 2));
    EXPECT_EQ(state.StockIndex, 2);
    EXPECT_EQ(state.ActiveStock, state.StockList[2]);
    EXPECT_EQ(state.StockFields.Width, " 3.000");
    EXPECT_EQ(state.StartLabel, 1);

    state.ActiveStock.Width = 9;  // a copy, not the list's entry
    EXPECT_EQ(state.StockList[2].Width, 3);
}

TEST_F(StockSelectionTest, ChoosingAMissingEntryChangesNothing)
{
    ASSERT_TRUE(ChooseStock(state, 1));
    state.StartLabel = 4;
    // Three entries make 0 to 2 the valid range, so -1 and 3 lie just outside its ends and 100 far
    // beyond.
    for (int32_t index : {-1, 3, 100}) {
        EXPECT_FALSE(ChooseStock(state, index)) << index;
        EXPECT_EQ(state.StockIndex, 1);
        EXPECT_EQ(state.ActiveStock.Name, "B");
        EXPECT_EQ(state.StartLabel, 4);
    }
}

TEST_F(StockSelectionTest, OpeningBringsTheIndexIntoTheListAndCancelRestores)
{
    // Index 8 is past the end, so opening pulls it back to 2, the last entry.
    state.StockIndex = 8;
    BeginStockSelection(state);
    EXPECT_EQ(state.StockIndex, 2);
    EXPECT_EQ(state.ActiveStock.Name, "C");
    EXPECT_EQ(state.SavedStock.Name, "C");

    ChooseStock(state, 0);
    state.ActiveStock.Width = 5;
    // Both the choice of "A" and the width typed over it have to be undone, text fields included.
    CancelStockSelection(state);
    EXPECT_EQ(state.ActiveStock, state.StockList[2]);
    EXPECT_EQ(state.StockFields.Name, "C");
}

} // namespace
} // namespace tabulon
