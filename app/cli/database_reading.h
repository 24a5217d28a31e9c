#pragma once
// A layout's database as the commands that read it (records, export, print, render) open
// it: one import's field layout with one import's records, under the shared lock that keeps
// an import from replacing them meanwhile.
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_messages.h"
#include "core/model/db_layout.h"

namespace tabulon::cli {

// Takes the lock (held in lock for as long as the caller reads) and loads the field layout.
// 0 when the database can be read (a missing file means no records), else the exit status
// after the message saying why.
int OpenDatabaseToRead(UserMessages& ui, FileSystem& files, const std::string& fieldLayoutName,
                       const std::string& recordName, TDbLayout& layout, std::unique_ptr<FileLock>& lock);

} // namespace tabulon::cli
