#pragma once
// A program state over a record file built in the test, for the find, sort and goto
// commands: the database window's ShowRecord is played by a hook that reads the record as
// the window would and remembers each step asked for.
#include <string>
#include <vector>

#include "support/strict_ui.h"
#include "support/recording_observer.h"
#include "core/commands/record_store.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"

namespace tabulon::testing_db {

struct TDatabaseCommandFixture {
    TempDir dir;
    TempDir startDir;  // the start-up directory, which must stay empty
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    std::vector<int> shownSteps;
    int statusMessages = 0;
    fixtures::RecordingObserver observer{state};

    TDatabaseCommandFixture(const std::vector<FieldSpec>& fields,
                            const std::vector<std::vector<std::string>>& rows)
    {
        state.StartDir = startDir.Path().string() + "/";
        state.Document.WorkFieldLayoutName = dir / "LABELS.LBG";
        state.Document.WorkRecordName = dir / "LABELS.LDB";
        WriteBytes(LbgName(), LbgBytes({.fields = fields}));
        WriteBytes(RecordName(), RecordFileBytes(fields, rows));
        observer.onShowRecord = [this](int step) {
            shownSteps.push_back(step);
            TLabelDatabase(state).ReadRecord(state.Document.CurrentRecord, step);
        };
        observer.onStatusText = [this] { ++statusMessages; };
    }

    std::string LbgName() const { return state.Document.WorkFieldLayoutName; }
    std::string RecordName() const { return state.Document.WorkRecordName; }
    std::string Field(int k) { return TLabelDatabase(state).GetFieldText(k); }
};

} // namespace tabulon::testing_db
