/*
 * Reminds the user to save the layout while its field change flag is set; the flag is read but not
 * cleared, so every call shows the box again until it is reset elsewhere.
 */
#include "core/shell/database_notice.h"

#include "core/base/translation.h"
#include "core/program/program_state.h"

namespace tabulon {

int DatabaseNotice(TProgramState& state)
{
    if (state.Document.DbFieldsChanged) {
        state.Ui.MessageBox(Tr("Messages", "Please SAVE screen layout of the\n\rLabel/Database Design window before\n\r"
                            "entering data in this Database window"),
                            Tr("Messages", "Notice"), MbButtons::Ok, MbIcon::Information);
    }
    return 0;
}

} // namespace tabulon
