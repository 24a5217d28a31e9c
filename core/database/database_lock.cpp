/*
 * Takes the lock on a database and first completes a replacement that was cut off, if its commit
 * record is still there. LockDatabase and DatabasePending both derive that record from the
 * field-layout name, so a caller can check after locking whether the set is still pending.
 */
#include "core/database/database_lock.h"

#include "core/base/file_set_commit.h"
#include "core/base/translation.h"

namespace tabulon {

std::unique_ptr<FileLock> LockDatabase(FileSystem& files, const std::string& fieldLayoutName, LockKind kind)
{
    auto lock = files.Lock(fieldLayoutName, kind);
    const std::string record = CommitRecordName(fieldLayoutName);
    if (!CommitPending(record)) return lock;
    if (kind == LockKind::Shared) {
        // Released before the next request: the assignment alone would drop the shared lock only
        // after Lock returned, and the exclusive request would meet it.
        lock.reset();
        lock = files.Lock(fieldLayoutName, LockKind::Exclusive);
    }
    FinishPendingCommit(files, record);
    if (kind == LockKind::Shared) {
        lock.reset();
        lock = files.Lock(fieldLayoutName, LockKind::Shared);
    }
    return lock;
}

bool DatabasePending(const std::string& fieldLayoutName)
{
    return CommitPending(CommitRecordName(fieldLayoutName));
}

std::string UnfinishedImportText(const std::string& fieldLayoutName)
{
    return Fill(Tr("Messages", "%1: an import was cut off while it replaced this database's files, and it cannot be "
                               "finished here (the directory may not be written)."),
                {fieldLayoutName});
}

} // namespace tabulon
