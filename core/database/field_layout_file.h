#pragma once
// The field-layout file (".LBG"): one 604-byte DbLayout, and the load that keeps it in step
// with the record file beside it.
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_messages.h"
#include "core/model/db_layout.h"

namespace tabulon {


enum class FieldLayoutRead {
    Loaded,
    Missing,     // no file, or an empty one
    Unreadable,  // there, not empty, but it cannot be opened
    Refused,     // a wrong size word, a damaged layout, or no regular file (a pipe, a
                 // device); the console names the file
};

// Reads and checks the file without writing anything. Only Loaded fills layout; every other
// result leaves it all zero, so a refused file gives a database without fields. A
// FieldCount above 21 is reported on the console and set to 21.
FieldLayoutRead ReadFieldLayoutFile(UserMessages& ui, const std::string& path, TDbLayout& layout,
                                    FileSystem& files = DiskFileSystem());

// Takes RecordCount and FileBytes from the record file's size when it is a whole number of
// records; otherwise the stored values stand.
void ApplyRecordFileSize(TDbLayout& layout, uint64_t recordFileBytes);

// Loads the field layout and brings its counts in step with the record file. A missing or
// empty field-layout file is written anew without fields, a missing record file is created
// empty, and the layout is saved back. A file that is refused or cannot be read (a record
// file that is no regular file too, named on the console) is left as it is and the load
// fails with the layout all zero; so are files that an import has not finished replacing
// (DatabasePending; the console says so).
bool LoadDbLayout(UserMessages& ui, const std::string& fieldLayoutName, const std::string& recordName,
                  TDbLayout& layout, FileSystem& files = DiskFileSystem());

// Sets LayoutSize to 604 and replaces the file with the layout's bytes in one step. On
// failure, reason (when given) gets the system's words for it.
bool SaveDbLayout(const std::string& fieldLayoutName, TDbLayout& layout,
                  FileSystem& files = DiskFileSystem(), std::string* reason = nullptr);

} // namespace tabulon
