/*
 * Shows the reminder only while DbFieldsChanged is set and does not clear the flag itself, so a
 * later activation can show it again.
 */
#include "core/shell/database_notice.h"

#include "core/program/program_state.h"

namespace tabulon {

int DatabaseNotice(TProgramState& state)
{
    if (state.Document.DbFieldsChanged) {
        state.Ui.MessageBox("Please SAVE screen layout of the\n\rLabel/Database Design window before\n\r"
                            "entering data in this Database window",
                            "Notice", MbButtons::Ok, MbIcon::Information);
    }
    return 0;
}

} // namespace tabulon
