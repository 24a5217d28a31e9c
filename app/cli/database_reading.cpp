/*
 * Opens a database for reading by taking the shared lock first and loading the field layout under
 * it, then turns the outcome into an exit status. The lock is handed to the caller even on
 * failure, and is released when the caller lets go of it.
 */
#include "app/cli/database_reading.h"

#include "app/cli/cli.h"
#include "core/database/database_lock.h"
#include "core/database/read_only_database.h"

namespace tabulon::cli {

int OpenDatabaseToRead(UserMessages& ui, FileSystem& files, const std::string& fieldLayoutName,
                       const std::string& recordName, TDbLayout& layout, std::unique_ptr<FileLock>& lock)
{
    lock = LockDatabase(files, fieldLayoutName, LockKind::Shared);
    switch (LoadDatabaseReadOnly(ui, fieldLayoutName, recordName, layout, files)) {
    case FieldLayoutRead::Loaded:
    // A missing field layout is no error here, so callers go on with a layout that has no records.
    case FieldLayoutRead::Missing:
        return 0;
    case FieldLayoutRead::Refused:
        // The console has named the file and what is wrong with it.
        return 1;
    case FieldLayoutRead::Unreadable:
        break;
    }
    return Refused(CannotReadText(fieldLayoutName));
}

} // namespace tabulon::cli
