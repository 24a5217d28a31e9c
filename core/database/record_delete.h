#pragma once
// Removing a record: the record file is rewritten without it through a work file beside it
// (on the same file system, so the rename is one step), which is then renamed over it.
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/model/db_layout.h"

namespace tabulon {

// Removes record index; the others keep their order and are numbered 0, 1, 2, ... FileBytes
// and RecordCount follow the new file, and an index past its end moves to the new last
// record (-1 when none is left). On failure the record file, the layout and index are left
// as they were.
bool DeleteRecord(const std::string& recordName, TDbLayout& layout, int32_t& index,
                  FileSystem& files = DiskFileSystem());

} // namespace tabulon
