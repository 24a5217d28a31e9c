#pragma once
// The database as the headless commands see it: the field layout and the records of a
// layout's sibling files, read without creating, defining anew or emptying anything.
#include <string>

#include "core/base/file_system.h"
#include "core/model/db_layout.h"
#include "core/database/field_layout_file.h"
#include "core/base/user_messages.h"

namespace tabulon {


// Loads the field layout and brings its counts in step with the record file, in memory
// only. A missing field-layout or record file means no records (a missing field-layout
// file also no fields); so does a refused or unreadable field-layout file, which leaves the
// layout all zero. A record file that is no regular file (a pipe, a device) is refused,
// named on the console. RecordCount never exceeds the records the file holds, so a stale count
// cannot make a reader go on past its end. Files that an import has not finished replacing
// (DatabasePending) are refused with a console line, as a damaged field layout is.
FieldLayoutRead LoadDatabaseReadOnly(UserMessages& ui, const std::string& fieldLayoutName,
                                     const std::string& recordName, TDbLayout& layout,
                                     FileSystem& files = DiskFileSystem());

} // namespace tabulon
