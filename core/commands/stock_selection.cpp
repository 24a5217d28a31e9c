/*
 * Keeps StockIndex and the active stock in step: opening the window and choosing an entry both
 * settle the index first and then activate that entry, while a cancel brings back only the saved
 * stock and leaves the index alone.
 */
#include "core/commands/stock_selection.h"

#include "core/program/program_state.h"

namespace tabulon {

namespace {

void MakeActive(TProgramState& state, const TLabelSpec& stock) { state.SetActiveStock(stock); }

} // namespace

void BeginStockSelection(TProgramState& state)
{
    if (state.StockList.empty()) return;
    // With 5 entries last is 4, so a StockIndex of 9 becomes 4 and one of -2 becomes 0.
    const auto last = static_cast<int32_t>(state.StockList.size()) - 1;
    if (state.StockIndex > last) state.StockIndex = last;
    if (state.StockIndex < 0) state.StockIndex = 0;
    MakeActive(state, state.StockList[state.StockIndex]);
    state.SavedStock = state.ActiveStock;
}

bool ChooseStock(TProgramState& state, int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(state.StockList.size())) return false;
    state.StockIndex = index;
    MakeActive(state, state.StockList[index]);
    state.StartLabel = 1;
    state.NoteChange(kChangedStartLabel);
    return true;
}

void CancelStockSelection(TProgramState& state) { MakeActive(state, state.SavedStock); }

} // namespace tabulon
