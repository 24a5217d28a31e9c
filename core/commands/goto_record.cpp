/*
 * Turns the 1-based number the user types into the document's 0-based CurrentRecord, with the
 * freshly loaded layout giving the upper limit.
 */
#include "core/commands/goto_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/base/fixed_text.h"
#include "core/base/translation.h"
#include "core/commands/record_store.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

void GotoRecord(TProgramState& state)
{
    TLabelDatabase database(state);
    TLabelDocument& d = state.Document;
    database.LoadDbLayout();
    if (d.DbLayout.FieldCount <= 0) return;

    std::string text;
    if (!state.Ui.EditGotoRecord(text)) return;
    const int64_t n = ParseIntText(text);
    if (n - 1 < d.DbLayout.RecordCount) {
        // With 10 records, 10 becomes index 9 and 0 becomes -1. The clamp keeps a far negative
        // number negative when narrowed to 32 bits.
        d.CurrentRecord = static_cast<int32_t>(
            std::max<int64_t>(n - 1, std::numeric_limits<int32_t>::min()));
        state.ShowRecord(0);
    } else {
        state.Ui.MessageBox(Tr("Messages", "Max record number exceeded"), Tr("Messages", "Warning"));
    }
}

} // namespace tabulon
