#pragma once
// The message shown when a database-field object would be added or removed while the
// database holds records: the fields are the record file's columns, bound by their order.
#include "core/base/user_messages.h"
#include "core/model/label_document.h"

namespace tabulon {

void ShowFieldLockMessage(UserMessages& messages, const TLabelDocument& document);

} // namespace tabulon
