#pragma once
// Find Records (command 1860): the "DBLOCATE" dialog sets the locate criteria and the
// filter, every record is compared, and the first match becomes the current record.
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/model/db_layout.h"
#include "core/database/locate_criteria.h"

namespace tabulon {

struct TProgramState;


struct TLocateCount {
    bool Opened = false;  // the record file could be read
    int32_t Count = 0;
    int32_t First = -1;   // the first match, -1 when none
};

// Compares every record of the file below FileBytes with the criteria, from the first in
// order; a short last record counts as filled up with zeros.
TLocateCount CountLocateMatches(const std::string& recordName, const TDbLayout& layout,
                                const TLocateCriteria& criteria,
                                FileSystem& files = DiskFileSystem());

// The text of the status line and the message box after a locate.
std::string LocateCountText(int32_t count);

// Does nothing when the reloaded field layout has no fields, and changes nothing when the
// dialog is cancelled.
void LocateRecords(TProgramState& state);

} // namespace tabulon
