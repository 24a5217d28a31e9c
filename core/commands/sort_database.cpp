#include "core/commands/sort_database.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/database/database_lock.h"
#include "core/database/field_layout_file.h"
#include "core/database/locate_fields.h"
#include "core/commands/record_store.h"
#include "core/database/sort_database_run.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

void SortDatabase(TProgramState& state)
{
    TLabelDatabase database(state);
    TLabelDocument& d = state.Document;
    database.LoadDbLayout();
    if (d.DbLayout.FieldCount <= 0) return;

    if (d.FilterOn) {
        d.FilterOn = 0;
        state.Dialogs.LocateForm.LocateChoice = 1;
        state.Dialogs.LocateForm.FilterChoice = 0;
        state.NoteChange(kChangedFilter);
    }

    std::vector<std::string> choices{std::string(kSortNotSelected)};
    for (std::string& name : DbFieldNames(d.DbLayout)) choices.push_back(std::move(name));
    const int filledLists = std::min<int>(d.DbLayout.FieldCount, TSortForm::kKeys);

    TSortForm form = state.Dialogs.SortForm;
    if (state.Ui.EditSort(form, choices, filledLists)) {
        state.Dialogs.SortForm = form;
        // A key left at "Not selected" names no field, which makes it field 1.
        for (int k = 0; k < TSortForm::kKeys; ++k) {
            const int32_t index = form.KeyIndex[k];
            state.SortKeys.Fields[k] = index >= 1 && index <= d.DbLayout.FieldCount
                                           ? index
                                           : FieldIndexByName(d.DbLayout, form.KeyChoice[k]);
        }
        state.SortKeys.Ascending = form.AscendingChoice != 0;
        const TDbLayout layout = d.DbLayout;
        // Readers of the pair wait while the records and then the counts beside them change.
        const auto lock = LockDatabase(*state.Files, d.WorkFieldLayoutName, LockKind::Exclusive);
        RunDatabaseSort(state.Ui, d.WorkRecordName, layout, state.SortKeys, DatabaseSortOptions(),
                        *state.Files);
        tabulon::LoadDbLayout(state.Ui, d.WorkFieldLayoutName, d.WorkRecordName, d.DbLayout,
                              *state.Files);
        // The sorted file is this program's own: the database window's next write may go on.
        database.NoteDatabaseRead();
        state.NoteChange(kChangedRecords);
    }
    d.CurrentRecord = 0;
    state.ShowRecord(0);
}

} // namespace tabulon
