#pragma once
// How a database stood when this program last read or wrote it, to tell whether another
// program changed it since. The formats have no room for a change counter that old files
// and other writers would keep, so the stamp is derived from the two files themselves: the
// record file's identity (core/base/file_identity.h: inode, size, mtime and ctime) and the
// field layout's definitions as the ".LBG" holds them. The ".LBG" is compared by content,
// not by its times, because every load writes its counts back into it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/file_identity.h"
#include "core/base/file_system.h"
#include "core/model/db_layout.h"

namespace tabulon {

struct TDatabaseStamp {
    bool Taken = false;
    std::string RecordName;                // the files the stamp is of
    std::optional<TFileIdentity> Records;  // nothing when there is no record file
    TDbLayout Fields = ZeroDbLayout();     // FieldShape of the ".LBG"; all zero when unreadable

    bool operator==(const TDatabaseStamp&) const = default;
};

// The layout's definitions alone: RecordLength, FieldCount and the fields, the counts zero.
TDbLayout FieldShape(const TDbLayout& layout);
bool SameFields(const TDbLayout& a, const TDbLayout& b);

// The two files as they are now. Reads the field layout without writing anything or
// reporting on the console.
TDatabaseStamp TakeDatabaseStamp(const std::string& fieldLayoutName, const std::string& recordName,
                                 FileSystem& files = DiskFileSystem());

// What changed between the stamp a program holds and the files, seen from its layout.
struct TDatabaseChange {
    bool Changed = false;
    bool FieldsChanged = false;   // the ".LBG" defines other fields than the layout held
    // The record to be written over or removed is not the one that was read (another
    // record moved into its place, or it was written meanwhile).
    bool RecordChanged = false;
    // The document works on other files now than the ones read (a new or another layout).
    bool OtherFiles = false;
    // The records the file holds now, when its size is a whole number of them under the
    // fields held; nothing otherwise.
    std::optional<int32_t> RecordsNow;
};

// Changed when the files are not as seen, or held (the layout in use) does not have the
// fields the ".LBG" has now. Without a stamp taken the layout held stands for it: its fields
// and FileBytes must match the files.
TDatabaseChange CompareDatabase(const TDatabaseStamp& seen, const TDbLayout& held, const TDatabaseStamp& now);

} // namespace tabulon
