#include "core/commands/record_store.h"

#include "core/base/file_system.h"
#include "core/database/database_lock.h"
#include "core/database/field_layout_file.h"
#include "core/database/record_delete.h"
#include "core/database/record_file.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

static_assert(TProgramState::kRecordBufferSize == kRecordBufferSize);

bool TLabelDatabase::LoadDbLayout()
{
    auto& d = state_.Document;
    const auto lock = LockDatabase(*state_.Files, d.WorkFieldLayoutName, LockKind::Shared);
    return tabulon::LoadDbLayout(state_.Ui, d.WorkFieldLayoutName, d.WorkRecordName, d.DbLayout,
                                 *state_.Files);
}

bool TLabelDatabase::SaveDbLayout()
{
    const bool saved = tabulon::SaveDbLayout(state_.Document.WorkFieldLayoutName, state_.Document.DbLayout,
                                             *state_.Files);
    state_.NoteChange(kChangedRecords);
    return saved;
}

bool TLabelDatabase::CreateEmptyRecordFile()
{
    return tabulon::CreateEmptyRecordFile(state_.Document.WorkRecordName, *state_.Files);
}

TFieldDefinition TLabelDatabase::DefineFieldsFromLayout()
{
    return tabulon::DefineFieldsFromLayout(state_.Ui, state_.Document);
}

bool TLabelDatabase::ReadRecord(int32_t& index, int step)
{
    auto& d = state_.Document;
    // Not while an import or a sort is putting a new pair of files in place.
    const auto lock = LockDatabase(*state_.Files, d.WorkFieldLayoutName, LockKind::Shared);
    return tabulon::ReadRecord(state_.RecordBuffer, d.WorkRecordName, d.DbLayout, index, step,
                               d.FilterOn != 0, state_.MatchesLocate, *state_.Files);
}

bool TLabelDatabase::UpdateRecord(int32_t index)
{
    auto& d = state_.Document;
    const bool updated = tabulon::UpdateRecord(state_.RecordBuffer, d.WorkRecordName, d.DbLayout, index,
                                               *state_.Files);
    state_.NoteChange(kChangedRecords);
    return updated;
}

bool TLabelDatabase::AppendRecord()
{
    auto& d = state_.Document;
    const bool appended = tabulon::AppendRecord(state_.RecordBuffer, d.WorkRecordName, d.DbLayout, *state_.Files);
    state_.NoteChange(kChangedRecords);
    return appended;
}

bool TLabelDatabase::DeleteRecord(int32_t& index)
{
    auto& d = state_.Document;
    const bool deleted = tabulon::DeleteRecord(d.WorkRecordName, d.DbLayout, index, *state_.Files);
    state_.NoteChange(kChangedRecords);
    return deleted;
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
