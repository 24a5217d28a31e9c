#pragma once
// Ending the program: every window that may hold unsaved work is asked, in a fixed order,
// before any is closed; the first refusal keeps the program running.
#include <array>
#include <cstdint>
#include <functional>

#include "core/base/user_messages.h"

namespace tabulon {

// Who asks, in the order Exit asks them: the label selection window about the stock list,
// the database window about a record edited and not stored, the design window about the
// layout.
enum class TExitAsker : uint8_t { StockList, Record, Layout };
inline constexpr std::array<TExitAsker, 3> kExitOrder = {TExitAsker::StockList, TExitAsker::Record,
                                                         TExitAsker::Layout};

// ask(who) asks that window's question and is true when it may close (a window that is not
// open has nothing to ask). True when every one agreed; the askers after a refusal are not
// asked.
bool MayExit(const std::function<bool(TExitAsker)>& ask);

// The print preview's own Close: "Close the Print Preview window?"; true for Yes.
bool ConfirmClosePreview(UserMessages& ui);

} // namespace tabulon
