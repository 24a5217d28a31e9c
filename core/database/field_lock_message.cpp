/*
 * Shows a stop box with one OK button, the record file named in its text and the layout in its
 * title.
 */
#include "core/database/field_lock_message.h"

namespace tabulon {

void ShowFieldLockMessage(UserMessages& messages, const TLabelDocument& d)
{
    messages.MessageBox("Database field can not be changed\n\rin a non-empty database file:\n\r" + d.WorkRecordName,
                        d.WorkLayoutName, MbButtons::Ok, MbIcon::Stop);
}

} // namespace tabulon
