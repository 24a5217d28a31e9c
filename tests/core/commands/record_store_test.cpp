/*
 * Takes TLabelDatabase through one sequence on a small record file: load the layout, read with a
 * filter, append, delete and load again. The document names the two work files, and the records
 * pass through the state's shared RecordBuffer.
 */
#include "core/commands/record_store.h"

#include <gtest/gtest.h>

#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"
#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;

const std::vector<FieldSpec> kFields = {{13, "Name"}, {6, "Zip"}};

// The store works on the document's work files, the program's record buffer and the filter
// the find code hands it.
TEST(TLabelDatabase, WorksOnTheDocumentsFilesAndHonoursTheFilter)
{
    TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state(ui);
    state.Document.WorkFieldLayoutName = dir / "A.LBG";
    state.Document.WorkRecordName = dir / "A.LDB";
    WriteBytes(dir / "A.LBG", LbgBytes({.fields = kFields}));
    WriteBytes(dir / "A.LDB", RecordFileBytes(kFields, {{"Ann"}, {"Bob"}, {"Cy"}}));
    TLabelDatabase db(state);

    ASSERT_TRUE(db.LoadDbLayout());
    EXPECT_EQ(state.Document.DbLayout.RecordCount, 3);

    state.MatchesLocate = [](const TDbLayout& l, std::span<const uint8_t> r) {
        // The first 4 bytes of a record are its number, so byte 4 is the first letter of the name.
        // Only "Cy", record 2, passes.
        return r[4] == 'C';
    };
    state.Document.FilterOn = 1;
    int32_t index = 0;
    ASSERT_TRUE(db.ReadRecord(index, 1));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(db.GetFieldText(0), "Cy");
    EXPECT_EQ(db.FieldSpan(1), (TFieldSpan{13, 6}));

    state.RecordBuffer.fill(0);
    ASSERT_TRUE(db.AppendRecord());
    ASSERT_TRUE(db.SaveDbLayout());
    index = 0;
    ASSERT_TRUE(db.DeleteRecord(index));
    ASSERT_TRUE(db.SaveDbLayout());
    ASSERT_TRUE(db.LoadDbLayout());
    EXPECT_EQ(state.Document.DbLayout.RecordCount, 3);
    // Three records, one appended and one deleted, leave three of 4 + 13 + 6 = 23 bytes.
    EXPECT_EQ(state.Document.DbLayout.FileBytes, 3 * 23);
}

} // namespace
} // namespace tabulon
