#pragma once
// Sorting the record file on up to five fields through the external sort. The sorted
// records go to the work file beside the record file, which then replaces it in one step;
// records numbered 99999999 are dropped and the others numbered 1, 2, 3, ...
#include <string>

#include "core/base/file_system.h"
#include "core/model/db_layout.h"
#include "core/database/sort_database_form.h"
#include "core/database/sort_engine.h"
#include "core/base/user_messages.h"

namespace tabulon {


// What the whole record file fits in on today's machines; the engine takes its buffers
// only as the records arrive, so a small file uses little of it.
inline constexpr size_t kDatabaseSortMemoryBudget = size_t{128} << 20;

TSortOptions DatabaseSortOptions();

// The console text of a result code other than Sorted.
std::string SortResultText(SortResult result);

struct TDatabaseSortOutcome {
    SortResult Result = SortResult::Sorted;
    bool Replaced = false;  // the record file now holds the sorted records
};

// Sorts the records of the file as they are stored, in byte order over each key's span.
// A record file that cannot be opened sorts nothing and says nothing. Any error — of the
// sort, of reading the record file, of writing the work file — goes to the console and
// leaves the record file as it was.
TDatabaseSortOutcome RunDatabaseSort(UserMessages& ui, const std::string& recordName,
                                     const TDbLayout& layout, const TSortKeys& keys,
                                     const TSortOptions& options = DatabaseSortOptions(),
                                     FileSystem& files = DiskFileSystem());

} // namespace tabulon
