/*
 * Loads a field layout and then corrects its counts in memory against the size of the record file.
 * The unfinished-import check comes first, then the layout file, then the record file, and a
 * refusal at any stage returns at once.
 */
#include "core/database/read_only_database.h"

#include <algorithm>

#include "core/base/regular_file.h"
#include "core/database/atomic_file.h"
#include "core/database/database_lock.h"

namespace tabulon {

FieldLayoutRead LoadDatabaseReadOnly(UserMessages& ui, const std::string& fieldLayoutName,
                                     const std::string& recordName, TDbLayout& layout,
                                     FileSystem& files)
{
    // The records of one import read through the field layout of another would be garbage.
    if (DatabasePending(fieldLayoutName)) {
        layout = ZeroDbLayout();
        ui.ConsoleLine(UnfinishedImportText(fieldLayoutName));
        return FieldLayoutRead::Refused;
    }
    const FieldLayoutRead read = ReadFieldLayoutFile(ui, fieldLayoutName, layout, files);
    if (read == FieldLayoutRead::Missing) layout = TDbLayout();
    if (read != FieldLayoutRead::Loaded) return read;
    if (IsSpecialFile(recordName)) {
        ui.ConsoleLine(NotRegularFileText(recordName));
        layout = ZeroDbLayout();
        return FieldLayoutRead::Refused;
    }

    const auto size = RegularFileSize(recordName);
    // A record length of 0 must stop here, since the rounding below divides by it.
    if (!size || layout.RecordLength == 0) {
        layout.RecordCount = 0;
        if (!size) layout.FileBytes = 0;
        return read;
    }
    ApplyRecordFileSize(layout, *size);
    // Rounds up so that a short last record counts: 250 bytes at length 100 hold 3 records, and a
    // stale count of 9 then drops to 3.
    const uint64_t held = (*size + layout.RecordLength - 1) / layout.RecordLength;
    layout.RecordCount =
        static_cast<int32_t>(std::clamp<int64_t>(layout.RecordCount, 0, int64_t(held)));
    return read;
}

} // namespace tabulon
