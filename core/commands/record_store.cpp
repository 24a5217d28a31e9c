/*
 * Connects the program state to the functions that read and write the database files, handing them
 * the document's file names, layout and RecordBuffer. Loads and reads hold a shared lock; record
 * writes go through CheckedWrite, which holds an exclusive one while it compares, writes and
 * stamps. DatabaseSeen links the calls: it keeps how the files looked at the last load or write,
 * and a later write is refused when they look different.
 */
#include "core/commands/record_store.h"

#include <algorithm>

#include "core/base/file_system.h"
#include "core/database/database_lock.h"
#include "core/database/field_layout_file.h"
#include "core/database/record_delete.h"
#include "core/database/record_file.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

// RecordBuffer is handed to functions built for kRecordBufferSize, so a size changed in one place
// alone must not compile.
static_assert(TProgramState::kRecordBufferSize == kRecordBufferSize);

bool TLabelDatabase::LoadDbLayout()
{
    auto& d = state_.Document;
    const auto lock = LockDatabase(*state_.Files, d.WorkFieldLayoutName, LockKind::Shared);
    const bool loaded = tabulon::LoadDbLayout(state_.Ui, d.WorkFieldLayoutName, d.WorkRecordName,
                                              d.DbLayout, *state_.Files);
    // Stamped while the lock is still held, so no writer that takes the lock can come between the
    // load and the stamp. This happens after a failed load too.
    NoteDatabaseRead();
    return loaded;
}

bool TLabelDatabase::SaveDbLayout()
{
    const bool saved = tabulon::SaveDbLayout(state_.Document.WorkFieldLayoutName, state_.Document.DbLayout,
                                             *state_.Files);
    // Sent whether or not the save worked; the answer tells the caller which.
    state_.NoteChange(kChangedRecords);
    return saved;
}

bool TLabelDatabase::CreateEmptyRecordFile()
{
    return tabulon::CreateEmptyRecordFile(state_.Document.WorkRecordName, *state_.Files);
}

TFieldDefinition TLabelDatabase::DefineFieldsFromLayout()
{
    const TFieldDefinition def = tabulon::DefineFieldsFromLayout(state_.Ui, state_.Document);
    NoteDatabaseRead();
    return def;
}

bool TLabelDatabase::ReadRecord(int32_t& index, int step)
{
    auto& d = state_.Document;
    // Not while an import or a sort is putting a new pair of files in place.
    const auto lock = LockDatabase(*state_.Files, d.WorkFieldLayoutName, LockKind::Shared);
    // index is passed by reference because the filter may settle on another record; the caller has
    // to go on with the value it gets back.
    return tabulon::ReadRecord(state_.RecordBuffer, d.WorkRecordName, d.DbLayout, index, step,
                               d.FilterOn != 0, state_.MatchesLocate, *state_.Files);
}

// Takes no lock itself; CheckedWrite calls it with the exclusive lock already held.
TDatabaseChange TLabelDatabase::ChangeOnDisk() const
{
    const auto& d = state_.Document;
    return CompareDatabase(state_.DatabaseSeen, d.DbLayout,
                           TakeDatabaseStamp(d.WorkFieldLayoutName, d.WorkRecordName, *state_.Files));
}

void TLabelDatabase::NoteDatabaseRead()
{
    const auto& d = state_.Document;
    state_.DatabaseSeen = TakeDatabaseStamp(d.WorkFieldLayoutName, d.WorkRecordName, *state_.Files);
}

bool TLabelDatabase::RecordIs(int32_t index, const TRecordBuffer& asRead) const
{
    const auto& d = state_.Document;
    TRecordFileReader reader;
    // A file that cannot be opened counts as a different record, so the write is refused.
    if (!reader.Open(d.WorkRecordName, *state_.Files)) return false;
    TRecordBuffer now{};
    // Step 0 with the filter off reads the record at this very index, not a neighbour that
    // matches.
    reader.Read(now, d.DbLayout, index, 0, false, {});
    // Just the record's own bytes count, not the rest of the buffer, and the limit keeps a larger
    // RecordLength from reading past its end.
    const size_t length = std::min<size_t>(d.DbLayout.RecordLength, now.size());
    return std::equal(now.begin(), now.begin() + length, asRead.begin());
}

// The check and the write under one lock, which the other copies of the program take for
// their writes too, so no write of theirs falls between the two; the files as this write
// left them are then the ones seen.
template <typename Write>
TRecordWrite TLabelDatabase::CheckedWrite(int32_t index, const TRecordBuffer* asRead, Write write)
{
    const auto& d = state_.Document;
    TRecordWrite result;
    {
        const auto lock = LockDatabase(*state_.Files, d.WorkFieldLayoutName, LockKind::Exclusive);
        result.Change = ChangeOnDisk();
        // The bytes are compared when the stamps agree, to catch a change the stamp does not show.
        // An append passes null, as there is no earlier record to compare.
        if (!result.Change.Changed && asRead && !RecordIs(index, *asRead)) {
            result.Change.Changed = true;
            result.Change.RecordChanged = true;
        }
        if (result.Change.Changed) {
            result.Result = TRecordWrite::Refused;
            // Leaves before the new stamp is taken, so a repeated attempt is refused again until
            // the database has been reloaded.
            return result;
        }
        result.Result = write() ? TRecordWrite::Written : TRecordWrite::Failed;
        // A failed write has put back what it touched; either way the files are this
        // program's doing.
        NoteDatabaseRead();
    }
    // Sent after the lock is released, so a listener that reads a record can take its own. A
    // failed write is announced too, a refused one is not.
    state_.NoteChange(kChangedRecords);
    return result;
}

// RecordBuffer must hold the new bytes when this is called, and asRead the record as it was shown.
TRecordWrite TLabelDatabase::UpdateRecord(int32_t index, const TRecordBuffer* asRead)
{
    auto& d = state_.Document;
    return CheckedWrite(index, asRead, [&] {
        return tabulon::UpdateRecord(state_.RecordBuffer, d.WorkRecordName, d.DbLayout, index, *state_.Files);
    });
}

TRecordWrite TLabelDatabase::AppendRecord()
{
    auto& d = state_.Document;
    return CheckedWrite(0, nullptr, [&] {
        return tabulon::AppendRecord(state_.RecordBuffer, d.WorkRecordName, d.DbLayout, *state_.Files);
    });
}

// The index is checked as it stands on entry; the deletion gets the caller's variable itself and
// may change it.
TRecordWrite TLabelDatabase::DeleteRecord(int32_t& index, const TRecordBuffer* asRead)
{
    auto& d = state_.Document;
    return CheckedWrite(index, asRead,
                        [&] { return tabulon::DeleteRecord(d.WorkRecordName, d.DbLayout, index, *state_.Files); });
}

TFieldSpan TLabelDatabase::FieldSpan(int k) const
{
    return tabulon::FieldSpan(state_.Document.DbLayout, k);
}

std::string TLabelDatabase::GetFieldText(int k) const
{
    return tabulon::GetFieldText(state_.RecordBuffer, k, state_.Document.DbLayout);
}

} // namespace tabulon
