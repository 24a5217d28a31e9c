/*
 * Shows a stop box, titled with the layout's name, that names the record file whose records keep
 * the fields fixed.
 */
#include "core/database/field_lock_message.h"

#include "core/base/translation.h"

namespace tabulon {

void ShowFieldLockMessage(UserMessages& messages, const TLabelDocument& d)
{
    messages.MessageBox(Fill(Tr("Messages", "Database field can not be changed\n\rin a non-empty database file:\n\r%1"), {d.WorkRecordName}),
                        d.WorkLayoutName, MbButtons::Ok, MbIcon::Stop);
}

} // namespace tabulon
