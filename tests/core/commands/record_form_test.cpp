#include "core/commands/record_form.h"

#include <gtest/gtest.h>

#include "core/commands/goto_record.h"
#include "core/commands/locate_records.h"
#include "core/commands/sort_database.h"
#include "core/database/atomic_file.h"

#include "core/model/object_kinds.h"
#include "core/model/view_mapping.h"
#include "support/layout_fixtures.h"
#include "support/locate_test_fixture.h"
#include "support/strict_ui.h"

namespace tabulon::testing_db {
namespace {

// A layout with two database fields over a record file of three fields: "Name" and "City"
// have boxes, "Note" has none.
class RecordForm : public ::testing::Test {
protected:
    // The record file is made from the fields member, so fields has to be declared before f, and f
    // before form, which works on its state. The layout objects are added here, after the form
    // exists but before a test calls Build.
    explicit RecordForm(int records = 5)
        : f(fields, Rows(records)), form(f.state)
    {
        fixtures::MakeStrict(f.ui);
        TLabelDocument& d = f.state.Document;
        ResetPageView(d, 8.5, 11.0);
        AddField("Name", {500, 250, 2000, 450});
        AddField("City", {500, 500, 2000, 700});
        d.DbLayout.RecordCount = records;
    }
    static std::vector<std::vector<std::string>> Rows(int n)
    {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < n; ++i) rows.push_back({"Name" + std::to_string(i + 1), "City" + std::to_string(i + 1), "N" + std::to_string(i + 1)});
        return rows;
    }
    void AddField(const std::string& name, RealRect bounds)
    {
        TDbFieldParams p;
        p.Name.SetText(name);
        p.Length.SetText("12");
        p.Height.SetText("20");
        fixtures::AddBlock(f.state.Document, okDBField, bounds, WriteDbFieldParams(p));
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const auto& b : form.Boxes()) out.push_back(b.Text);
        return out;
    }
    // Loads the layout again before cutting the file into rows, so records added or deleted by the
    // form are counted. This also refreshes the document's own DbLayout as a side effect.
    std::vector<std::vector<std::string>> FileRows()
    {
        TLabelDatabase(f.state).LoadDbLayout();
        return FieldTexts(f.RecordName(), f.state.Document.DbLayout);
    }
    int32_t Current() const { return f.state.Document.CurrentRecord; }

    std::vector<FieldSpec> fields{{13, "Name"}, {11, "City"}, {6, "Note"}};
    TDatabaseCommandFixture f;
    TRecordForm form;
};

TEST_F(RecordForm, BoxesLieOverTheFieldsInDrawingOrderAndShowTheRecord)
{
    ASSERT_TRUE(form.Build());
    ASSERT_EQ(form.Boxes().size(), 2u);
    EXPECT_EQ(form.Boxes()[0].ControlId, 1201);
    EXPECT_EQ(form.Boxes()[1].ControlId, 1202);
    // 0.5 in is 48 pixels at actual size, then the form's offset of 24, 50.
    EXPECT_EQ(form.Boxes()[0].Rect, (IntRect{48 + 24, 24 + 50, 192 + 24, 43 + 50}));
    EXPECT_EQ(form.Boxes()[0].MaxBytes, 12u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Name1", "City1"}));
    EXPECT_EQ(form.RecordNumberText(), " Record number:   1");
}

TEST_F(RecordForm, RecordsAreWalkedWithinTheFile)
{
    form.Build();
    const struct {
        int command;
        int32_t record;
    } steps[] = {{cmPrevRecord, 0}, {cmNextRecord, 1}, {cmEndOfRecord, 4}, {cmNextRecord, 4},
                 {cmTopOfRecord, 0}, {cmTopOfRecord, 0}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(form.Command(steps[i].command));
        EXPECT_EQ(Current(), steps[i].record);
        EXPECT_EQ(Texts().at(0), "Name" + std::to_string(steps[i].record + 1));
    }
}

TEST_F(RecordForm, EnterWalksTheBoxesAndSavesFromTheLast)
{
    form.Build();
    form.Command(cmNextRecord);
    form.Command(cmNextRecord);  // record 3 of 5
    EXPECT_EQ(form.Enter(0), 1u);
    form.SetBoxText(1, "Bern");
    EXPECT_EQ(form.Enter(1), 0u);
    EXPECT_EQ(f.state.StatusBuffer, "Database record  #3  updated.");
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(FileRows().at(2), (std::vector<std::string>{"Name3", "Bern", "N3"}));

    form.Command(cmEndOfRecord);
    form.Enter(1);  // record 5 of 5: updated, then an empty form numbered 6
    EXPECT_EQ(Current(), 5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(form.RecordNumberText(), " Record number:   6");
    form.SetBoxText(0, "Zoe");
    form.Enter(1);  // added as record 6; an empty form numbered 7
    EXPECT_EQ(f.state.StatusBuffer, "Database record  #6  added.");
    EXPECT_EQ(Current(), 6);
    EXPECT_EQ(FileRows().size(), 6u);
    EXPECT_EQ(FileRows().at(5), (std::vector<std::string>{"Zoe", "", ""}));
}

TEST_F(RecordForm, AFieldWithoutABoxKeepsItsBytes)
{
    form.Build();
    form.SetBoxText(0, "Ada");
    form.Command(cmUpdateRecord);
    EXPECT_EQ(FileRows().at(0), (std::vector<std::string>{"Ada", "City1", "N1"}));
}

TEST_F(RecordForm, LeavingAnEditedRecordAsksFirst)
{
    form.Build();
    const struct {
        MbResult answer;
        int32_t record;
        std::string savedName;
    } cases[] = {
        {MbResult::Cancel, 0, "Name1"},
        {MbResult::No, 1, "Name1"},
        {MbResult::Yes, 1, "Typed"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        form.Command(cmTopOfRecord);
        form.SetBoxText(0, "Typed");
        f.ui.answers = {cases[i].answer};
        f.ui.messages.clear();
        form.Command(cmNextRecord);
        EXPECT_EQ(f.ui.Texts(), (std::vector<std::string>{"Update record #1?"}));
        EXPECT_EQ(Current(), cases[i].record);
        EXPECT_EQ(FileRows().at(0).at(0), cases[i].savedName);
        if (cases[i].answer == MbResult::Cancel) EXPECT_EQ(Texts().at(0), "Typed");
        if (cases[i].answer == MbResult::Cancel) {
            f.ui.answers = {MbResult::No};
            form.Command(cmNextRecord);
        }
    }
}

TEST_F(RecordForm, DeleteAsksThenShowsTheRecordInItsPlace)
{
    form.Build();
    form.Command(cmEndOfRecord);
    f.ui.answers = {MbResult::Cancel};
    form.Command(cmDeleteRecord);
    EXPECT_EQ(FileRows().size(), 5u);
    f.ui.answers = {MbResult::Ok};
    form.Command(cmDeleteRecord);
    EXPECT_EQ(f.ui.messages.back().text, "Delete current database record ?  ");
    EXPECT_EQ(f.state.StatusBuffer, "Database record  #5  deleted.");
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Texts().at(0), "Name4");
    EXPECT_EQ(FileRows().size(), 4u);
}

TEST_F(RecordForm, TypedRecordsOnAnEmptyDatabaseAreKept)
{
    // Emptied: all five deleted.
    form.Build();
    for (int i = 0; i < 5; ++i) {
        f.ui.answers = {MbResult::Ok};
        form.Command(cmDeleteRecord);
    }
    EXPECT_EQ(f.state.Document.DbLayout.RecordCount, 0);
    EXPECT_EQ(f.state.Document.DbHasRecords, 0);
    EXPECT_EQ(form.RecordNumberText(), " Record number:   1");
    // Update on the empty database appends what was typed; so does Add on a filled form.
    form.SetBoxText(0, "First");
    form.Command(cmUpdateRecord);
    EXPECT_EQ(f.state.Document.DbHasRecords, 1);
    form.Command(cmEndOfRecord);
    EXPECT_EQ(FileRows(), (std::vector<std::vector<std::string>>{{"First", "", ""}}));
    // Built with records, emptied, filled again.
    EXPECT_EQ(f.observer.Count("changed has records"), 3);
}

TEST_F(RecordForm, AddOnANewRecordFormAppendsWhatWasTyped)
{
    form.Build();
    form.Command(cmEndOfRecord);
    form.Enter(1);  // past the end: a new-record form
    form.SetBoxText(0, "Typed");
    form.Command(cmAddRecord);
    EXPECT_EQ(FileRows().back(), (std::vector<std::string>{"Typed", "", ""}));
    EXPECT_EQ(FileRows().size(), 6u);
    EXPECT_EQ(Texts().at(0), "Typed");
}

// The added record is empty, so the filter never matches it; the form still shows it, and
// Update writes the record the status named, not the last match before it.
TEST_F(RecordForm, AddWithTheFilterOnShowsTheNewRecordAndUpdateWritesIt)
{
    form.Build();
    TLabelDocument& d = f.state.Document;
    f.state.LocateCriteria = {2, LocateOp::Greater, "City1"};  // records 2 to 5
    d.FilterOn = 1;
    struct Case {
        const char* name;
        bool typedFirst;  // typed into a new-record form before Add
    } cases[] = {{"empty record", false}, {"typed record", true}};
    int32_t count = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Command(cmTopOfRecord);
        form.Command(cmEndOfRecord);
        EXPECT_EQ(Current(), 4);  // the last match
        if (c.typedFirst) {
            form.Enter(1);  // record 5 updated, an empty form numbered 6 follows
            form.SetBoxText(1, "Aarau");  // sorts before "City1": not a match
        }
        form.Command(cmAddRecord);
        ++count;
        EXPECT_EQ(f.state.StatusBuffer, "Database record  #" + std::to_string(count) + "  added.");
        EXPECT_EQ(Current(), count - 1);
        EXPECT_EQ(form.RecordNumberText(), " Record number:   " + std::to_string(count));
        EXPECT_EQ(Texts(), (std::vector<std::string>{"", c.typedFirst ? "Aarau" : ""}));

        form.SetBoxText(0, "Added");
        form.Command(cmUpdateRecord);
        EXPECT_EQ(f.state.StatusBuffer, "Database record  #" + std::to_string(count) + "  updated.");
        const auto rows = FileRows();
        ASSERT_EQ(rows.size(), size_t(count));
        EXPECT_EQ(rows.back(), (std::vector<std::string>{"Added", c.typedFirst ? "Aarau" : "", ""}));
        EXPECT_EQ(rows.at(4), (std::vector<std::string>{"Name5", "City5", "N5"}));
    }
}

TEST_F(RecordForm, UpdateAndDeleteWithoutACurrentRecordDoNothing)
{
    form.Build();
    form.Command(cmEndOfRecord);
    form.Enter(1);  // one past the end, nothing typed
    form.Command(cmUpdateRecord);
    form.Command(cmDeleteRecord);
    EXPECT_EQ(FileRows().size(), 5u);
    EXPECT_TRUE(f.ui.messages.empty());
}

// This program's own commands that read or rewrite the database leave the form free to
// write: a sort, Goto and Find each end in the form showing a record afresh.
TEST_F(RecordForm, OwnSortGotoAndFindRefuseNoWrite)
{
    form.Build();
    f.observer.onShowRecord = [this](int step) { form.ShowRecord(step); };
    TSortForm sort;
    sort.KeyChoice[0] = "City";
    for (int k = 1; k < TSortForm::kKeys; ++k) sort.KeyChoice[k] = std::string(kSortNotSelected);
    sort.AscendingChoice = 0;
    sort.DescendingChoice = 1;
    f.ui.sorts.push_back(sort);
    SortDatabase(f.state);
    EXPECT_EQ(Texts().at(0), "Name5");
    form.SetBoxText(1, "Sorted");
    form.Command(cmUpdateRecord);

    f.ui.gotoTexts.push_back("3");
    GotoRecord(f.state);
    form.SetBoxText(1, "Gone to");
    form.Command(cmUpdateRecord);

    // A Find that is cancelled reads the counts and shows nothing new.
    f.ui.locates.push_back(std::nullopt);
    LocateRecords(f.state);
    form.SetBoxText(0, "Found");
    form.Command(cmUpdateRecord);

    EXPECT_TRUE(f.ui.messages.empty());
    const auto rows = FileRows();
    EXPECT_EQ(rows.at(0), (std::vector<std::string>{"Name5", "Sorted", "N5"}));
    EXPECT_EQ(rows.at(2), (std::vector<std::string>{"Found", "Gone to", "N3"}));
}

// A second copy of the program on the form's database, and what it does to the files.
class RecordFormBesideAnother : public RecordForm {
public:
    RecordFormBesideAnother()
    {
        other.Document.WorkFieldLayoutName = f.LbgName();
        other.Document.WorkRecordName = f.RecordName();
        other.StartDir = f.state.StartDir;
        form.Build();
    }
    // The other program reads the database afresh before each of its writes.
    void DeleteFirst()
    {
        TLabelDatabase(other).LoadDbLayout();
        int32_t index = 0;
        ASSERT_TRUE(TLabelDatabase(other).DeleteRecord(index));
        TLabelDatabase(other).SaveDbLayout();
    }
    void Append()
    {
        TLabelDatabase(other).LoadDbLayout();
        other.RecordBuffer.fill(0);
        ASSERT_TRUE(TLabelDatabase(other).AppendRecord());
        TLabelDatabase(other).SaveDbLayout();
    }
    // As the command line's import leaves them: both files replaced, other fields.
    void Import()
    {
        const std::vector<FieldSpec> imported = {{20, "Code"}, {30, "Company"}, {10, "Zip"}};
        const Bytes records = RecordFileBytes(imported, {{"C1", "Acme", "8000"}, {"C2", "Bolt", "3000"}});
        ASSERT_TRUE(WriteFileAtomically(f.RecordName(), records));
        ASSERT_TRUE(WriteFileAtomically(f.LbgName(), LbgBytes({.fields = imported, .recordCount = 2,
                                                                .fileBytes = int32_t(records.size())})));
    }

    fixtures::StrictScriptedUi otherUi;
    TProgramState other{otherUi};
};

TEST_F(RecordFormBesideAnother, AWriteOverTheOtherProgramsChangesIsRefusedAndTheFormReadsAgain)
{
    const std::string changed = "LABELS.LDB was changed by another program since it was read";
    const std::string after = " The database is shown as it now is.";
    const struct Case {
        const char* name;
        void (RecordFormBesideAnother::*other)();
        int command;
        std::string message;
        int32_t current;                   // the record shown afterwards
        std::vector<std::string> texts;    // in its boxes
        bool rebuilt;
        bool onNewRecordForm = false;  // typing a record to add rather than editing record 5
    } cases[] = {
        {"delete, then update record 5", &RecordFormBesideAnother::DeleteFirst, cmUpdateRecord,
         changed + ": it holds 4 records, not the 5 counted then. Record #5 was not updated." + after, 3,
         {"Name5", "City5"}, false},
        {"delete, then delete record 5", &RecordFormBesideAnother::DeleteFirst, cmDeleteRecord,
         changed + ": it holds 4 records, not the 5 counted then. Record #5 was not deleted." + after, 3,
         {"Name5", "City5"}, false},
        {"append, then add", &RecordFormBesideAnother::Append, cmAddRecord,
         changed + ": it holds 6 records, not the 5 counted then. The record was not added." + after, 5,
         {"", ""}, false, true},
        {"import, then update record 5", &RecordFormBesideAnother::Import, cmUpdateRecord,
         changed + ": its fields are not the ones the form shows. Record #5 was not updated." + after, 1,
         {"C2", "Bolt"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(f.LbgName(), LbgBytes({.fields = fields}));
        WriteBytes(f.RecordName(), RecordFileBytes(fields, Rows(5)));
        f.state.Document.CurrentRecord = 0;
        form.Build();
        form.Command(cmEndOfRecord);
        if (c.onNewRecordForm) form.Enter(1);  // record 5 saved, then a form numbered 6
        form.SetBoxText(0, "Typed");
        f.ui.messages.clear();
        f.observer.calls.clear();
        f.observer.changes = 0;

        (this->*c.other)();
        const auto left = ReadBytes(f.RecordName());
        form.Command(c.command);  // no question: Delete asks only about the record shown

        ASSERT_EQ(f.ui.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(f.ui.messages[0].caption, "Database");
        EXPECT_EQ(ReadBytes(f.RecordName()), left) << "nothing written";
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_FALSE(form.Edited());
        // The records changed, and the fields only where the boxes are made anew.
        EXPECT_TRUE(f.observer.changes & kChangedRecords);
        EXPECT_EQ((f.observer.changes & kChangedFields) != 0, c.rebuilt);
        if (c.rebuilt) {
            ASSERT_EQ(form.Boxes().size(), 2u);
            EXPECT_EQ(form.Boxes()[0].MaxBytes, 19u) << "the box takes the imported field's length";
        }

        // Read again, the form writes as usual.
        form.SetBoxText(1, "Again");
        f.ui.messages.clear();
        form.Command(cmUpdateRecord);
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(f.state.StatusBuffer, "Database record  #" + std::to_string(c.current + 1) + "  updated.");
    }
}

// Another command of this program read the changed database (Goto reads the counts afresh)
// while the form still shows the record it read before: the form is still behind.
TEST_F(RecordFormBesideAnother, TheFormIsBehindAfterAnotherCommandReadTheCounts)
{
    form.Command(cmEndOfRecord);
    form.SetBoxText(0, "Typed");
    DeleteFirst();
    TLabelDatabase(f.state).LoadDbLayout();
    form.Command(cmUpdateRecord);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(FileRows().at(3), (std::vector<std::string>{"Name5", "City5", "N5"}));
    EXPECT_EQ(FileRows().size(), 4u);
}

// Two writes in one tick of the clock leave the times as they were; the record itself tells.
TEST_F(RecordFormBesideAnother, TheRecordWrittenMeanwhileIsNotWrittenOver)
{
    form.Command(cmEndOfRecord);
    form.SetBoxText(0, "Typed");
    int32_t index = 4;
    TLabelDatabase(other).LoadDbLayout();
    TLabelDatabase(other).ReadRecord(index, 0);
    other.RecordBuffer[4] = 'X';
    ASSERT_TRUE(TLabelDatabase(other).UpdateRecord(4));
    form.Command(cmUpdateRecord);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(FileRows().at(4).at(0), "Xame5");
    EXPECT_EQ(Texts().at(0), "Xame5");
}

// The document took up other files (a new layout, whose database window was not built
// anew): the record shown belongs to the old ones and is not written into the new.
TEST_F(RecordFormBesideAnother, AFormReadFromOtherFilesWritesNothing)
{
    form.Command(cmEndOfRecord);
    form.SetBoxText(0, "Typed");
    TLabelDocument& d = f.state.Document;
    d.WorkFieldLayoutName = f.dir / "OTHER.LBG";
    d.WorkRecordName = f.dir / "OTHER.LDB";
    WriteBytes(d.WorkFieldLayoutName, LbgBytes({.fields = fields}));
    WriteBytes(d.WorkRecordName, RecordFileBytes(fields, Rows(5)));
    const auto before = ReadBytes(d.WorkRecordName);
    form.Command(cmUpdateRecord);
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"OTHER.LDB is not the database the form was read from. "
                                                     "Record #5 was not updated. The database is shown as it now is."});
    EXPECT_EQ(ReadBytes(d.WorkRecordName), before);
    EXPECT_EQ(Texts().at(0), "Name5");
}

// What a watcher of the files calls: the form follows a change and is quiet without one.
TEST_F(RecordFormBesideAnother, RereadIfChangedFollowsTheFiles)
{
    EXPECT_FALSE(form.RereadIfChanged());
    Append();
    EXPECT_TRUE(form.RereadIfChanged());
    EXPECT_EQ(f.state.Document.DbLayout.RecordCount, 6);
    EXPECT_FALSE(form.RereadIfChanged());
    form.Command(cmEndOfRecord);
    EXPECT_EQ(Current(), 5);
    EXPECT_TRUE(f.ui.messages.empty());
}

} // namespace
} // namespace tabulon::testing_db

namespace tabulon::testing_db {
namespace {

// What the window's file watcher sets going: the other program's changes are read, after a
// question when a record is being typed; the program's own writes read nothing again.
TEST_F(RecordFormBesideAnother, FilesChangedOnDiskAreFollowed)
{
    f.state.Document.CurrentRecord = 0;
    form.Build();
    EXPECT_FALSE(form.FollowFilesOnDisk()) << "nothing changed";

    form.SetBoxText(0, "Mine");
    form.Command(cmUpdateRecord);
    EXPECT_FALSE(form.FollowFilesOnDisk()) << "the program's own write";

    DeleteFirst();
    EXPECT_TRUE(form.FollowFilesOnDisk());
    EXPECT_TRUE(f.ui.messages.empty()) << "nothing typed, nothing asked";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Name2", "City2"})) << "record 1 is the other's record 2 now";

    form.SetBoxText(1, "Typed");
    Append();
    f.ui.answers = {MbResult::No};
    EXPECT_FALSE(form.FollowFilesOnDisk());
    ASSERT_EQ(f.ui.Texts(), std::vector<std::string>{"LABELS.LDB was changed by another program. Read it again? "
                                                     "What you typed in record #1 is lost."});
    EXPECT_EQ(f.ui.messages[0].buttons, MbButtons::YesNo);
    EXPECT_TRUE(form.Edited()) << "No keeps the typing";
    f.ui.messages.clear();
    f.ui.answers = {MbResult::Yes};
    EXPECT_TRUE(form.FollowFilesOnDisk());
    EXPECT_FALSE(form.Edited());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Name2", "City2"}));
}

} // namespace
} // namespace tabulon::testing_db
