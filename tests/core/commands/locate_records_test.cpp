/*
 * Checks the locate command from the filled-in dialog to its effects: the match count in a message
 * and the status line, the current record, the filter flag and the stored criteria. Most tests
 * queue a form on the scripted UI, call LocateRecords and read the state afterwards; the count
 * over the record file is also tested directly. Records are numbered from 0 while the stored field
 * number starts at 1, so both kinds of index appear side by side.
 */
#include "core/commands/locate_records.h"

#include <gtest/gtest.h>

#include "support/locate_test_fixture.h"

namespace tabulon {
namespace {

using namespace testing_db;

// The first number is the field's width and the second its name; City is field 2 in the criteria
// but Field(1) in the fixture.
const std::vector<FieldSpec> kFields = {{9, "Name"}, {11, "City"}};

// Ten records; three cities sort after "M": Paris, Rome, Oslo (case does not matter).
const std::vector<std::vector<std::string>> kRows = {
    {"Ann", "Berlin"}, {"Bob", "Lyon"},  {"Cy", "paris"}, {"Di", "Athens"}, {"Ed", "Rome"},
    {"Flo", "Kiev"}, {"Gus", "Lima"}, {"Hal", "OSLO"}, {"Ivy", "M"},     {"Jo", "Cairo"}};

// Builds the dialog's answer as the user would leave it. The operator is an index into the choice
// texts and must lie within that table; 0, 1 and 2 are used here for equal, greater and less. The
// last two choices exclude each other: locate only, or locate and filter.
TLocateForm Form(const std::string& field, int op, const std::string& text, bool filter = false)
{
    TLocateForm form;
    form.FieldChoice = field;
    form.OperatorChoice = std::string(kLocateOperatorChoices[static_cast<size_t>(op)]);
    form.LocateText.SetText(text);
    form.LocateChoice = filter ? 0 : 1;
    form.FilterChoice = filter ? 1 : 0;
    return form;
}

TEST(LocateRecords, CountsTheMatchesAndShowsTheFirst)
{
    TDatabaseCommandFixture f(kFields, kRows);
    // Matches are records 2, 4 and 7. Record 8 holds exactly "M" and stays out, because the
    // comparison is strict.
    f.ui.locates.push_back(Form("City", 1, "M"));  // ">   (Greater than)"
    LocateRecords(f.state);

    ASSERT_EQ(f.ui.locateRequests.size(), 1u);
    EXPECT_EQ(f.ui.locateRequests[0].fieldNames, (std::vector<std::string>{"Name", "City"}));
    EXPECT_EQ(f.ui.Texts(), (std::vector<std::string>{"3 records found"}));
    EXPECT_EQ(f.ui.messages[0].caption, f.RecordName());
    EXPECT_EQ(f.ui.messages[0].buttons, MbButtons::Ok);
    EXPECT_EQ(f.state.StatusBuffer, "3 records found");
    EXPECT_EQ(f.statusMessages, 1);
    // The first match in file order, paris, becomes current, not the first in the alphabet, which
    // would be OSLO in record 7.
    EXPECT_EQ(f.state.Document.CurrentRecord, 2);
    EXPECT_EQ(f.shownSteps, (std::vector<int>{0}));
    EXPECT_EQ(f.Field(1), "paris");
    EXPECT_EQ(f.state.Document.FilterOn, 0);
    EXPECT_EQ(f.state.LocateCriteria.LocateField, 2);
    EXPECT_EQ(f.state.LocateCriteria.Op, LocateOp::Greater);
    EXPECT_EQ(f.state.LocateCriteria.LocateText, "M");
}

TEST(LocateRecords, OneMatchIsSingularAndCaseDoesNotMatter)
{
    TDatabaseCommandFixture f(kFields, kRows);
    f.ui.locates.push_back(Form("City", 0, "ROME"));
    LocateRecords(f.state);
    EXPECT_EQ(f.ui.Texts(), (std::vector<std::string>{"1 record found"}));
    EXPECT_EQ(f.state.Document.CurrentRecord, 4);
}

TEST(LocateRecords, NoMatchLeavesTheCurrentRecord)
{
    for (const std::string& text : {std::string(), std::string("Zurich")}) {
        TDatabaseCommandFixture f(kFields, kRows);
        // A start other than 0 shows that a search without a match neither moves to the first
        // record nor redraws.
        f.state.Document.CurrentRecord = 6;
        f.ui.locates.push_back(Form("City", 0, text));
        LocateRecords(f.state);
        EXPECT_EQ(f.ui.Texts(), (std::vector<std::string>{"No matching record found"})) << text;
        EXPECT_EQ(f.ui.messages[0].caption, f.RecordName());
        EXPECT_EQ(f.state.StatusBuffer, "No matching record found");
        EXPECT_EQ(f.state.Document.CurrentRecord, 6);
        EXPECT_TRUE(f.shownSteps.empty());
    }
}

TEST(LocateRecords, FilterChoiceTurnsTheFilterOnForNavigation)
{
    TDatabaseCommandFixture f(kFields, kRows);
    // Cairo is not less than "c": it starts with the same letter but is longer. That leaves
    // records 0 and 3.
    f.ui.locates.push_back(Form("City", 2, "c", true));  // "<   (Less than)": Berlin and Athens
    LocateRecords(f.state);
    EXPECT_EQ(f.state.Document.FilterOn, 1);
    EXPECT_EQ(f.ui.Texts(), (std::vector<std::string>{"2 records found"}));

    TLabelDatabase db(f.state);
    // ReadRecord moves the index itself: from 1 in steps of 1 it passes Lyon and paris, which the
    // filter rejects, and stops at 3.
    int32_t index = 1;
    ASSERT_TRUE(db.ReadRecord(index, 1));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(f.Field(1), "Athens");

    // A later locate that chooses "locate" turns it off again.
    f.ui.locates.push_back(Form("City", 2, "c", false));
    LocateRecords(f.state);
    EXPECT_EQ(f.state.Document.FilterOn, 0);
}

TEST(LocateRecords, CancelChangesNothing)
{
    TDatabaseCommandFixture f(kFields, kRows);
    // Criteria, filter, record and form all get values that differ from a fresh state, so a cancel
    // that reset or overwrote one of them would be noticed.
    f.state.LocateCriteria = {1, LocateOp::Equal, "Bob"};
    f.state.Document.FilterOn = 1;
    f.state.Document.CurrentRecord = 5;
    f.state.Dialogs.LocateForm = Form("Name", 0, "Bob", true);
    f.ui.locates.push_back(std::nullopt);  // Cancel
    LocateRecords(f.state);
    EXPECT_EQ(f.ui.locateRequests.size(), 1u);
    EXPECT_EQ(f.ui.locateRequests[0].form.LocateText.Text(), "Bob");  // opens on the last values
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.state.LocateCriteria.LocateText, "Bob");
    EXPECT_EQ(f.state.Document.FilterOn, 1);
    EXPECT_EQ(f.state.Document.CurrentRecord, 5);
    EXPECT_TRUE(f.shownSteps.empty());
}

TEST(LocateRecords, UnknownFieldMeansField1AndTheTextIsCutTo39)
{
    TDatabaseCommandFixture f(kFields, kRows);
    // "Gus" occurs only in the Name column, so the single match proves that the search really ran
    // on field 1.
    f.ui.locates.push_back(Form("Nope", 0, "Gus"));
    LocateRecords(f.state);
    EXPECT_EQ(f.state.LocateCriteria.LocateField, 1);
    EXPECT_EQ(f.ui.Texts(), (std::vector<std::string>{"1 record found"}));

    // 40 characters are one more than is kept; the cut must reach both the criteria and the form
    // that the dialog shows next time.
    f.ui.locates.push_back(Form("Name", 0, std::string(40, 'x')));
    LocateRecords(f.state);
    EXPECT_EQ(f.state.LocateCriteria.LocateText, std::string(39, 'x'));
    EXPECT_EQ(f.state.Dialogs.LocateForm.LocateText.Text(), std::string(39, 'x'));
}

TEST(LocateRecords, WithoutFieldsDoesNothing)
{
    TDatabaseCommandFixture f({}, {});
    // The form stays in the queue unused, as the command returns before it opens the dialog.
    f.ui.locates.push_back(Form("City", 0, "x"));
    LocateRecords(f.state);
    EXPECT_TRUE(f.ui.locateRequests.empty());
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(LocateRecords, NewDocumentClearsTheDialogsTexts)
{
    TDatabaseCommandFixture f(kFields, kRows);
    f.state.Dialogs.LocateForm = Form("City", 3, "Rome", true);
    f.state.Document.FilterOn = 1;
    f.state.Document.DuplicateMode = 1;
    // Only the document is passed in, yet the locate form kept under the state's dialogs must be
    // reset along with it.
    InitDocument(f.state.Document);
    EXPECT_EQ(f.state.Dialogs.LocateForm.LocateText.Text(), "");
    EXPECT_EQ(f.state.Dialogs.LocateForm.FieldChoice, "");
    EXPECT_EQ(f.state.Dialogs.LocateForm.OperatorChoice, "");
    // The filter is off and every label has its own record again.
    EXPECT_EQ(f.state.Document.FilterOn, 0);
    EXPECT_EQ(f.state.Dialogs.LocateForm.LocateChoice, 1);
    EXPECT_EQ(f.state.Dialogs.LocateForm.FilterChoice, 0);
    EXPECT_EQ(f.state.Document.DuplicateMode, 0);
}

TEST(CountLocateMatches, ReadsEveryRecordAcrossBlocksUpToFileBytes)
{
    // 70-byte records, so the 64 KiB read blocks end inside a record run.
    const std::vector<FieldSpec> fields = {{30, "Key"}, {36, "Rest"}};
    // 3000 records of 70 bytes make 210000 bytes, which is more than three blocks of 65536. The
    // first block ends 16 bytes into record 936, so a record cut by a block's end must be joined
    // with its rest. Hits are records 3, 10, 17 and so on up to 2999, 429 in all.
    std::vector<std::vector<std::string>> rows;
    std::vector<int32_t> expected;
    for (int n = 0; n < 3000; ++n) {
        const bool hit = n % 7 == 3;
        rows.push_back({hit ? "hit" : "miss" + std::to_string(n), "x"});
        if (hit) expected.push_back(n);
    }
    TempDir dir;
    Bytes file = RecordFileBytes(fields, rows);
    // A last record of 10 bytes; its key reads "hi" followed by zeros.
    Bytes last = RecordBytes(fields, 0, {"hi"});
    // Only the first 10 bytes are appended, giving an incomplete record with number 3000 at offset
    // 210000.
    file.insert(file.end(), last.begin(), last.begin() + 10);
    WriteBytes(dir / "K.LDB", file);
    TDbLayout layout = ReadDbLayoutBytes(LbgBytes({.fields = fields}));
    // The layout decides how far the search reads, so its size must include the short record.
    layout.FileBytes = static_cast<int32_t>(file.size());

    const TLocateCount hits = CountLocateMatches(dir / "K.LDB", layout, {1, LocateOp::Equal, "HIT"});
    EXPECT_TRUE(hits.Opened);
    EXPECT_EQ(hits.Count, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(hits.First, expected.front());
    // Had "hi" matched as a prefix of "hit", the first match would be 3; 3000 shows that whole
    // values are compared and that the short record is read.
    EXPECT_EQ(CountLocateMatches(dir / "K.LDB", layout, {1, LocateOp::Equal, "hi"}).First, 3000);

    // Records at or past FileBytes are not looked at.
    layout.FileBytes = 70 * 3;
    EXPECT_EQ(CountLocateMatches(dir / "K.LDB", layout, {1, LocateOp::Equal, "hit"}).Count, 0);
    layout.FileBytes = 70 * 4;
    EXPECT_EQ(CountLocateMatches(dir / "K.LDB", layout, {1, LocateOp::Equal, "hit"}).Count, 1);

    // A missing file is reported through Opened, so it can be told from a file without matches.
    EXPECT_FALSE(CountLocateMatches(dir / "none.LDB", layout, {1, LocateOp::Equal, "hit"}).Opened);
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

TEST(LocateRecords, TheChosenFieldIsTakenByItsPlaceAmongEqualNames)
{
    using namespace testing_db;
    // Two fields named alike, as every new field is proposed as "Enter Field Name".
    TDatabaseCommandFixture f({{9, "Same"}, {11, "Same"}}, {{"Ann", "Rome"}, {"Rome", "Oslo"}});
    TLocateForm form = Form("Same", 0, "Rome");
    // This index counts from 0, so 1 means the second field, stored as 2 in the criteria. Going by
    // name alone would search the first field and land on record 1, where "Rome" is in the first
    // column.
    form.FieldIndex = 1;
    f.ui.locates.push_back(form);
    LocateRecords(f.state);
    EXPECT_EQ(f.state.LocateCriteria.LocateField, 2);
    EXPECT_EQ(f.state.Document.CurrentRecord, 0);
}

} // namespace
} // namespace tabulon
