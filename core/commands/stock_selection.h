#pragma once
// Choosing the active stock from the stock list, as the selection window and the command
// line do it. The list is never empty (LoadStockFile sees to that).
#include <cstdint>

namespace tabulon {

struct TProgramState;

// Opening the selection window: StockIndex is brought into the list, its entry becomes the
// active stock, and that is remembered for a cancel.
void BeginStockSelection(TProgramState& state);

// Choosing entry index: it becomes StockIndex and the active stock, and printing starts
// again at the first label. False (and nothing changed) when there is no such entry.
bool ChooseStock(TProgramState& state, int32_t index);

// Cancelling the selection window: the stock active when it opened comes back.
void CancelStockSelection(TProgramState& state);

} // namespace tabulon
