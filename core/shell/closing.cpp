/*
 * Asks the questions that come before closing: MayExit stops at the first refusal, so later askers
 * show no box, and ConfirmClosePreview takes any answer but Yes as a refusal.
 */
#include "core/shell/closing.h"

#include "core/base/translation.h"

namespace tabulon {

bool MayExit(const std::function<bool(TExitAsker)>& ask)
{
    for (TExitAsker who : kExitOrder) {
        if (!ask(who)) return false;
    }
    return true;
}

bool ConfirmClosePreview(UserMessages& ui)
{
    return ui.MessageBox(Tr("Messages", "Close the Print Preview window?"), "Tabulon", MbButtons::YesNo,
                         MbIcon::Question) == MbResult::Yes;
}

} // namespace tabulon
