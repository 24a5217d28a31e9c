/*
 * Checks sorting a database at two levels. The SortDatabase tests script the dialog's answer, run
 * the command on a fixture's files and look at the program state as well as the records. The
 * RunDatabaseSort tests call the sort itself, with small memory budgets, a scratch space and a
 * file system that fail on request. Results are cut from the raw bytes by StoredRecords and, for
 * larger sets, held against the order SortedRows works out with the standard library. The failure
 * tests share one rule: the record file keeps its old bytes unless the whole sorted set is ready
 * to replace it.
 */
#include "core/commands/sort_database.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "core/database/sort_database_run.h"
#include "support/strict_ui.h"
#include "support/failing_file_system.h"
#include "support/locate_test_fixture.h"
#include "tests/core/database/sort_scratch_test_space.h"

namespace tabulon {
namespace {

using namespace testing_db;

// One record as it lies in the file: the number from its first four bytes, then a text for each
// field in layout order.
struct StoredRecord {
    int32_t number = 0;
    std::vector<std::string> texts;
};

// The record file cut at the fields' lengths, independently of the record store.
std::vector<StoredRecord> StoredRecords(const std::string& path, const std::vector<FieldSpec>& fields)
{
    const Bytes bytes = ReadBytes(path).value();
    const size_t length = size_t(RecordLengthOf(fields));
    std::vector<StoredRecord> out;
    // Only whole records are taken; a tail shorter than one record is passed over. A test that
    // expects a filled-up last record therefore also proves that its missing bytes were written.
    for (size_t at = 0; at + length <= bytes.size(); at += length) {
        StoredRecord r;
        r.number = int32_t(Get32(bytes, at));
        // The fields follow the four-byte number without gaps. With kFields, First starts at 4,
        // Last at 15 and Zip at 28, and the record ends at 35.
        size_t field = at + 4;
        for (const FieldSpec& f : fields) {
            std::string t;
            // A text ends at its first zero byte or at the field's full length, so one that fills
            // its field needs no closing zero.
            for (size_t c = 0; c < f.length && bytes[field + c] != 0; ++c) t += char(bytes[field + c]);
            r.texts.push_back(t);
            field += f.length;
        }
        out.push_back(r);
    }
    return out;
}

// Leaves the record numbers out, so the order of the rows can be compared apart from the
// renumbering.
std::vector<std::vector<std::string>> Texts(const std::vector<StoredRecord>& records)
{
    std::vector<std::vector<std::string>> out;
    for (const auto& r : records) out.push_back(r.texts);
    return out;
}

// Builds the answer the scripted dialog gives. It takes field names, at most five, in order of
// importance. KeyIndex is not set here, so the keys are found by name.
TSortForm SortForm(std::vector<std::string> keys, bool ascending = true)
{
    TSortForm form;
    for (size_t k = 0; k < keys.size(); ++k) form.KeyChoice[k] = keys[k];
    // Lists without a key must say so with the dialog's own text; an answer with no keys at all is
    // five of these.
    for (size_t k = keys.size(); k < 5; ++k) form.KeyChoice[k] = std::string(kSortNotSelected);
    // The two choices stand for a pair of buttons, so exactly one of them is 1.
    form.AscendingChoice = ascending ? 1 : 0;
    form.DescendingChoice = ascending ? 0 : 1;
    return form;
}

const std::vector<FieldSpec> kFields = {{11, "First"}, {13, "Last"}, {7, "Zip"}};
// Three rows share Smith and two share Ann, so each of the two name fields has ties. No two rows
// agree in both, which makes the order by Last and First the only right one and lets tests compare
// it exactly.
const std::vector<std::vector<std::string>> kRows = {
    {"Tom", "Smith", "30"}, {"Ann", "Jones", "10"}, {"Zoe", "Smith", "20"},
    {"Bea", "Smith", "40"}, {"Cal", "Adams", "50"}, {"Ann", "Brown", "60"}};

// The rows as std::sort orders them on the given field indices (0-based), byte by byte.
std::vector<std::vector<std::string>> SortedRows(std::vector<std::vector<std::string>> rows,
                                                 std::vector<size_t> keys, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        // The first key that differs decides. With keys {1, 0}, Tom Smith and Bea Smith tie on
        // index 1, so index 0 puts Bea first.
        for (size_t k : keys) {
            if (a[k] == b[k]) continue;
            // Unsigned byte order, which std::string's compare gives for char_traits<char>.
            return ascending ? a[k] < b[k] : b[k] < a[k];
        }
        // Rows equal in all keys must compare as not less, in both directions, or the comparison
        // would break the strict ordering std::stable_sort requires.
        return false;
    });
    return rows;
}

TEST(SortDatabase, EqualLastNamesComeOutOrderedByFirstName)
{
    TDatabaseCommandFixture f(kFields, kRows);
    f.ui.sorts.push_back(SortForm({"Last", "First"}));
    SortDatabase(f.state);

    const auto records = StoredRecords(f.RecordName(), kFields);
    // SortedRows counts fields from 0, so {1, 0} is Last, then First. The expected order is Cal
    // Adams, Ann Brown, Ann Jones, then Bea, Tom and Zoe Smith.
    EXPECT_EQ(Texts(records), SortedRows(kRows, {1, 0}, true));
    // The numbers follow the new places from 1 and do not travel with the rows.
    for (size_t n = 0; n < records.size(); ++n) EXPECT_EQ(records[n].number, int32_t(n + 1));
    EXPECT_EQ(f.state.Document.CurrentRecord, 0);
    EXPECT_EQ(f.shownSteps, (std::vector<int>{0}));
    // Field counts from 0 here, so this is the last name of Cal Adams, now the first record.
    EXPECT_EQ(f.Field(1), "Adams");
    // The kept keys count fields from 1: Last is 2 and First is 1. The three lists left at "Not
    // selected" are stored as field 1, which adds nothing once First has been compared.
    EXPECT_EQ(f.state.SortKeys.Fields, (std::array<int32_t, 5>{2, 1, 1, 1, 1}));
    EXPECT_TRUE(f.ui.console.empty());
    // The work file went beside the record file and was renamed over it.
    EXPECT_EQ(f.dir.Snapshot().size(), 2u);
    EXPECT_TRUE(f.startDir.Snapshot().empty());
}

TEST(SortDatabase, DescendingReversesTheOrder)
{
    TDatabaseCommandFixture f(kFields, kRows);
    f.ui.sorts.push_back(SortForm({"Last", "First"}, false));
    SortDatabase(f.state);
    // Descending turns round every key, not just the first: Zoe, Tom and Bea Smith lead the
    // result.
    EXPECT_EQ(Texts(StoredRecords(f.RecordName(), kFields)), SortedRows(kRows, {1, 0}, false));
    EXPECT_FALSE(f.state.SortKeys.Ascending);
}

TEST(SortDatabase, ReplacesTheRecordsAndTheirCountsUnderOneExclusiveLock)
{
    TDatabaseCommandFixture f(kFields, kRows);
    // No failure is set on this file system; it serves for its log of locks and replacements.
    FailingFileSystem files;
    f.state.Files = &files;
    f.ui.sorts.push_back(SortForm({"Last", "First"}));
    SortDatabase(f.state);
    // The local file system is destroyed before the fixture, so the state must not go on pointing
    // at it.
    f.state.Files = &DiskFileSystem();
    const std::string lbg = f.state.Document.WorkFieldLayoutName;
    const auto locked = std::find(files.log.begin(), files.log.end(), "lock exclusive " + lbg);
    ASSERT_NE(locked, files.log.end());
    // The four entries from the lock on must be exactly these. Records and counts are both
    // replaced before the unlock, so a program that respects the lock cannot read new records with
    // old counts.
    EXPECT_EQ(std::vector<std::string>(locked, std::min(locked + 4, files.log.end())),
              (std::vector<std::string>{"lock exclusive " + lbg, "replace " + f.RecordName(),
                                        "replace " + lbg, "unlock " + lbg}));
    EXPECT_EQ(Texts(StoredRecords(f.RecordName(), kFields)), SortedRows(kRows, {1, 0}, true));
}

TEST(SortDatabase, EveryKeyNotSelectedSortsByField1)
{
    TDatabaseCommandFixture f(kFields, kRows);
    f.ui.sorts.push_back(SortForm({}));
    SortDatabase(f.state);
    const auto texts = Texts(StoredRecords(f.RecordName(), kFields));
    std::vector<std::string> firsts;
    // Only the first names are compared, because the two Anns tie on the one key and either may
    // come first.
    for (const auto& t : texts) firsts.push_back(t[0]);
    EXPECT_EQ(firsts, (std::vector<std::string>{"Ann", "Ann", "Bea", "Cal", "Tom", "Zoe"}));
    EXPECT_EQ(f.state.SortKeys.Fields, (std::array<int32_t, 5>{1, 1, 1, 1, 1}));
}

TEST(SortDatabase, ComparesStoredBytesCaseAndAccentsIncluded)
{
    const std::vector<FieldSpec> fields = {{8, "Word"}};
    // Upper case before lower case, bytes above 127 after both, numbers as text.
    const std::vector<std::vector<std::string>> rows = {
        {"apple"}, {"\xE9t\xE9"}, {"Zebra"}, {"9"}, {"10"}, {"zoo"}, {"Apple"}};
    TDatabaseCommandFixture f(fields, rows);
    f.ui.sorts.push_back(SortForm({"Word"}));
    SortDatabase(f.state);
    // The first bytes decide most of it: '1' is 0x31, '9' 0x39, 'A' 0x41, 'Z' 0x5A, 'a' 0x61, 'z'
    // 0x7A, and then 0xE9. Compared as signed characters, 0xE9 would be negative and come first
    // instead of last.
    EXPECT_EQ(Texts(StoredRecords(f.RecordName(), fields)),
              (std::vector<std::vector<std::string>>{
                  {"10"}, {"9"}, {"Apple"}, {"Zebra"}, {"apple"}, {"zoo"}, {"\xE9t\xE9"}}));
}

TEST(SortDatabase, DropsRecordsMarkedDeletedAndRenumbers)
{
    // The fixture starts without rows, and the file is then written by hand so that the records
    // can carry chosen numbers.
    TDatabaseCommandFixture f(kFields, {});
    Bytes file;
    // The number 99999999 marks a deleted record. The others, 7, 3 and 1, are out of step with
    // both the old and the new order, so the numbers 1 to 3 found afterwards can only come from
    // renumbering.
    for (const auto& [number, name] : std::vector<std::pair<int32_t, std::string>>{
             {7, "Dan"}, {99999999, "Gone"}, {3, "Amy"}, {99999999, "Lost"}, {1, "Cat"}}) {
        const Bytes r = RecordBytes(kFields, number, {name});
        file.insert(file.end(), r.begin(), r.end());
    }
    WriteBytes(f.RecordName(), file);
    f.ui.sorts.push_back(SortForm({"First"}));
    SortDatabase(f.state);

    const auto records = StoredRecords(f.RecordName(), kFields);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].texts[0], "Amy");
    EXPECT_EQ(records[1].texts[0], "Cat");
    EXPECT_EQ(records[2].texts[0], "Dan");
    for (size_t n = 0; n < 3; ++n) EXPECT_EQ(records[n].number, int32_t(n + 1));
    // The layout is loaded again from the new file.
    EXPECT_EQ(f.state.Document.DbLayout.RecordCount, 3);
    // Three records of 35 bytes make 105, down from the 175 bytes of the five written above.
    EXPECT_EQ(f.state.Document.DbLayout.FileBytes, 3 * RecordLengthOf(kFields));
}

TEST(SortDatabase, EmptyDatabaseStaysEmpty)
{
    TDatabaseCommandFixture f(kFields, {});
    f.ui.sorts.push_back(SortForm({"Last"}));
    // Sorting no records is a success without a message: the file stays at 0 bytes and the current
    // record is still set to 0.
    SortDatabase(f.state);
    EXPECT_EQ(ReadBytes(f.RecordName()).value().size(), 0u);
    EXPECT_EQ(f.state.Document.DbLayout.RecordCount, 0);
    EXPECT_TRUE(f.ui.console.empty());
    EXPECT_EQ(f.state.Document.CurrentRecord, 0);
}

TEST(SortDatabase, SwitchesTheFilterOffAndListsTheKeys)
{
    TDatabaseCommandFixture f(kFields, kRows);
    f.state.Document.FilterOn = 1;
    f.state.Dialogs.LocateForm.LocateChoice = 0;
    f.state.Dialogs.LocateForm.FilterChoice = 1;
    f.state.Document.CurrentRecord = 4;
    f.ui.sorts.push_back(std::nullopt);  // Cancel
    SortDatabase(f.state);

    // The filter goes off although the dialog was cancelled, and the locate form's pair of choices
    // is set to match.
    EXPECT_EQ(f.state.Document.FilterOn, 0);
    EXPECT_EQ(f.state.Dialogs.LocateForm.LocateChoice, 1);
    EXPECT_EQ(f.state.Dialogs.LocateForm.FilterChoice, 0);
    ASSERT_EQ(f.ui.sortRequests.size(), 1u);
    EXPECT_EQ(f.ui.sortRequests[0].keyChoices,
              (std::vector<std::string>{"Not selected", "First", "Last", "Zip"}));
    // Three fields fill three of the five lists. The choices number one more than the fields,
    // because "Not selected" leads them.
    EXPECT_EQ(f.ui.sortRequests[0].filledLists, 3);
    // Cancelled, yet record 0 is current and shown; the file is as it was.
    EXPECT_EQ(f.state.Document.CurrentRecord, 0);
    EXPECT_EQ(f.shownSteps, (std::vector<int>{0}));
    // The order is that of kRows, untouched, unlike the current record, which moved from 4 to 0.
    EXPECT_EQ(Texts(StoredRecords(f.RecordName(), kFields)), kRows);
}

TEST(SortDatabase, AtMostFiveKeyListsAreFilled)
{
    std::vector<FieldSpec> fields;
    for (int k = 0; k < 7; ++k) fields.push_back({3, "F" + std::to_string(k + 1)});
    TDatabaseCommandFixture f(fields, {{"b"}, {"a"}});
    f.ui.sorts.push_back(std::nullopt);  // Cancel
    SortDatabase(f.state);
    ASSERT_EQ(f.ui.sortRequests.size(), 1u);
    EXPECT_EQ(f.ui.sortRequests[0].filledLists, 5);
    // The limit of five holds for the lists, not for what they offer: each of the seven fields can
    // be chosen, and with "Not selected" that makes 8.
    EXPECT_EQ(f.ui.sortRequests[0].keyChoices.size(), 8u);
}

TEST(SortDatabase, WithoutFieldsDoesNothing)
{
    TDatabaseCommandFixture f({}, {});
    f.state.Document.CurrentRecord = 3;
    f.ui.sorts.push_back(SortForm({}));
    SortDatabase(f.state);
    // The command returns before it asks for the keys, so the scripted answer is left over. It
    // also leaves the current record at 3, where a cancelled dialog would have set it to 0.
    EXPECT_TRUE(f.ui.sortRequests.empty());
    EXPECT_EQ(f.state.Document.CurrentRecord, 3);
}

// Many records through a small memory budget, so the engine's scratch file is used; the
// result is std::sort's order of the same rows.
TEST(RunDatabaseSort, ManyRecordsThroughTheScratchFileSortLikeStdSort)
{
    const std::vector<FieldSpec> fields = {{5, "A"}, {9, "B"}, {20, "C"}};
    // A fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 random(42);
    std::vector<std::vector<std::string>> rows;
    for (int n = 0; n < 4000; ++n) {
        // Four letters and fifty numbers give at most 200 pairs of keys for 4000 rows, so ties are
        // certain. The row number in C makes each row unique, so a lost or doubled one shows in
        // the comparison at the end.
        rows.push_back({std::string(1, char('a' + random() % 4)), std::to_string(random() % 50),
                        "row" + std::to_string(n)});
    }
    TempDir dir;
    WriteBytes(dir / "M.LDB", RecordFileBytes(fields, rows));
    const TDbLayout layout = ReadDbLayoutBytes(LbgBytes({.fields = fields}));
    TMemoryScratchSpace space;
    TSortOptions options;
    // A record takes 4 + 5 + 9 + 20 = 38 bytes, so the 4000 come to 152000, more than seven times
    // this budget.
    options.MemoryBudget = 20000;
    options.Scratch = &space;
    fixtures::StrictScriptedUi ui;
    TSortKeys keys;
    // Field numbers count from 1, so this sorts by B and then A; the zeros fill the places without
    // a key.
    keys.Fields = {2, 1, 0, 0, 0};
    const TDatabaseSortOutcome outcome = RunDatabaseSort(ui, dir / "M.LDB", layout, keys, options);
    EXPECT_EQ(outcome.Result, SortResult::Sorted);
    EXPECT_TRUE(outcome.Replaced);
    // Shows that the scratch space was really used, and that one file was enough for the whole
    // sort.
    EXPECT_EQ(space.creates, 1);

    const auto sorted = Texts(StoredRecords(dir / "M.LDB", fields));
    const auto expected = SortedRows(rows, {1, 0}, true);
    ASSERT_EQ(sorted.size(), expected.size());
    // Equal keys may come in any order: compare the keys in order and the rows as sets.
    for (size_t n = 0; n < sorted.size(); ++n) {
        EXPECT_EQ(std::tie(sorted[n][1], sorted[n][0]), std::tie(expected[n][1], expected[n][0]));
    }
    // With both lists fully sorted, equality means the same rows with the same number of copies,
    // whatever order the ties came out in.
    auto a = sorted;
    auto b = rows;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

// NoMemory and CreateError have no full stop at the end. It matters where the system's reason is
// added: it goes before the stop if there is one and at the end otherwise, as the failure cases
// below expect.
TEST(RunDatabaseSort, ConsoleTextsOfTheCodes)
{
    EXPECT_EQ(SortResultText(SortResult::NoMemory), "Error:  not enough memory to sort");
    EXPECT_EQ(SortResultText(SortResult::IllegalItemLength), "Error:  illegal item length.");
    EXPECT_EQ(SortResultText(SortResult::TooManyItems), "Error:  can only sort 32767 records.");
    EXPECT_EQ(SortResultText(SortResult::WriteError), "Error:  disk full or disk write error.");
    EXPECT_EQ(SortResultText(SortResult::ReadError), "Error:  disk error during read.");
    EXPECT_EQ(SortResultText(SortResult::CreateError), "Error:  directory full or invalid path name");
    EXPECT_EQ(SortResultText(SortResult::Sorted), "");
}

// One way for the scratch space to fail, with the console line it must lead to.
struct FailureCase {
    const char* name;
    bool failCreate;
    // This and failReadAt count calls from 1: 1 fails the first, and 0 lets them all through.
    int failWriteAt;
    int failReadAt;
    const char* console;
    int error = 0;  // the errno the failing scratch file leaves
};

class RunDatabaseSortFailure : public ::testing::TestWithParam<FailureCase> {};

// Any failure of the sort leaves the record file as it was and no work file behind.
struct FailureRun {
    TDatabaseSortOutcome outcome;
    std::vector<std::string> console;
    // Compares the whole directory, so a work file left behind shows as well as a changed record
    // file.
    bool fileAsItWas = false;
    // The number of reads the sort made, which lets a later run aim its failure at the last one.
    int reads = 0;
    int live = 0;
};

// Runs the same sort with the given failures and copies out what the tests check, because the
// directory, the scratch space and the interface end with this function. The case's name and
// console text are not used here.
FailureRun SortFailing(const FailureCase& c)
{
    const std::vector<FieldSpec> fields = {{20, "Name"}};
    std::vector<std::vector<std::string>> rows;
    // 7919 and 2000 have no common factor, so the 2000 texts are all different and well mixed: 0,
    // 1919, 1838 and so on.
    for (int n = 0; n < 2000; ++n) rows.push_back({std::to_string((n * 7919) % 2000)});
    TempDir dir;
    WriteBytes(dir / "F.LDB", RecordFileBytes(fields, rows));
    const auto before = dir.Snapshot();
    TMemoryScratchSpace space;
    space.failCreate = c.failCreate;
    space.failWriteAt = c.failWriteAt;
    space.failReadAt = c.failReadAt;
    space.failureError = c.error;
    TSortOptions options;
    // The records take 2000 * 24 = 48000 bytes, far above this budget, so the sort has to use the
    // scratch space and can meet its failures.
    options.MemoryBudget = 5000;
    options.Scratch = &space;
    fixtures::StrictScriptedUi ui;
    TSortKeys keys;
    keys.Fields = {1, 0, 0, 0, 0};
    FailureRun run;
    run.outcome = RunDatabaseSort(ui, dir / "F.LDB", ReadDbLayoutBytes(LbgBytes({.fields = fields})),
                                  keys, options);
    run.console = ui.console;
    run.fileAsItWas = dir.Snapshot() == before;
    run.reads = space.reads;
    run.live = space.live;
    return run;
}

TEST_P(RunDatabaseSortFailure, LeavesTheRecordFileAsItWas)
{
    const FailureCase& c = GetParam();
    const FailureRun run = SortFailing(c);
    EXPECT_FALSE(run.outcome.Replaced);
    EXPECT_EQ(run.console, (std::vector<std::string>{c.console}));
    EXPECT_TRUE(run.fileAsItWas);
    EXPECT_EQ(run.live, 0);
}

// The case names become part of the test names, which is why they are written with letters and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunDatabaseSortFailure,
    ::testing::Values(
        FailureCase{"create", true, 0, 0, "Error:  directory full or invalid path name"},
        FailureCase{"write", false, 1, 0, "Error:  disk full or disk write error."},
        FailureCase{"read_while_sorting", false, 0, 1, "Error:  disk error during read."},
        // The system's reason, when it gave one, follows the code's text.
        FailureCase{"create_on_a_read_only_disk", true, 0, 0,
                    "Error:  directory full or invalid path name (Read-only file system)", EROFS},
        FailureCase{"write_on_a_full_disk", false, 1, 0,
                    "Error:  disk full or disk write error (No space left on device).", ENOSPC}),
    [](const auto& info) { return std::string(info.param.name); });

// Pages are still read while the sorted records go to the work file: the last read of a
// sort is one of those. Failing it must not put a partial file in the record file's place.
TEST(RunDatabaseSort, ReadErrorWhileWritingOutLeavesTheRecordFile)
{
    // The same input and budget lead to the same reads, so a run without failures tells how many
    // there are.
    const FailureRun clean = SortFailing({"none", false, 0, 0, ""});
    // Had this run stopped early, its count would not reach the reads made while writing out.
    ASSERT_TRUE(clean.outcome.Replaced);
    // With a single read, the last would be the first, which the read_while_sorting case already
    // fails.
    ASSERT_GT(clean.reads, 1);
    const FailureRun run = SortFailing({"last_read", false, 0, clean.reads, ""});
    EXPECT_EQ(run.outcome.Result, SortResult::ReadError);
    EXPECT_FALSE(run.outcome.Replaced);
    EXPECT_EQ(run.console, (std::vector<std::string>{"Error:  disk error during read."}));
    EXPECT_TRUE(run.fileAsItWas);
}

TEST(RunDatabaseSort, IllegalItemLengthIsReported)
{
    TempDir dir;
    WriteBytes(dir / "L.LDB", Bytes(10, 'x'));
    TDbLayout layout;
    // A length of 1 cannot even hold the four-byte record number. The sort must report it and
    // leave the ten bytes alone.
    layout.RecordLength = 1;
    fixtures::StrictScriptedUi ui;
    const auto outcome = RunDatabaseSort(ui, dir / "L.LDB", layout, TSortKeys{});
    EXPECT_EQ(outcome.Result, SortResult::IllegalItemLength);
    EXPECT_EQ(ui.console, (std::vector<std::string>{"Error:  illegal item length."}));
    EXPECT_EQ(ReadBytes(dir / "L.LDB").value(), Bytes(10, 'x'));
}

TEST(RunDatabaseSort, WorkFileThatCannotBeMadeLeavesTheRecordFile)
{
    const std::vector<FieldSpec> fields = {{6, "Name"}};
    TempDir dir;
    WriteBytes(dir / "W.LDB", RecordFileBytes(fields, {{"b"}, {"a"}}));
    const auto before = ReadBytes(dir / "W.LDB").value();
    struct Case {
        const char* what;
        bool cannotCreate;
        size_t bytesLeft;
        const char* console;
    };
    const Case cases[] = {
        {"the work file cannot be made", true, SIZE_MAX,
         "Error:  directory full or invalid path name (Read-only file system)"},
        {"the disk fills up", false, 8, "Error:  disk full or disk write error (No space left on device)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingFileSystem files;
        files.refusalError = EROFS;
        // The entry is the record file's path, although what is refused is the work file made to
        // replace it.
        if (c.cannotCreate) files.cannotCreate.insert(dir / "W.LDB");
        // SIZE_MAX sets no limit. With 8 bytes left not even one record fits, as each takes 4 + 6
        // = 10.
        files.bytesLeft = c.bytesLeft;
        fixtures::StrictScriptedUi ui;
        TSortKeys keys;
        keys.Fields = {1, 0, 0, 0, 0};
        const auto outcome = RunDatabaseSort(ui, dir / "W.LDB", ReadDbLayoutBytes(LbgBytes({.fields = fields})),
                                             keys, DatabaseSortOptions(), files);
        EXPECT_FALSE(outcome.Replaced);
        EXPECT_EQ(ui.console, (std::vector<std::string>{c.console}));
        EXPECT_EQ(ReadBytes(dir / "W.LDB").value(), before);
        EXPECT_FALSE(files.WorkFileLeft());
    }
}

TEST(RunDatabaseSort, MissingRecordFileSortsNothingQuietlyAndOneNamedLikeAWorkFileSorts)
{
    const std::vector<FieldSpec> fields = {{6, "Name"}};
    TempDir dir;
    fixtures::StrictScriptedUi ui;
    const TDbLayout layout = ReadDbLayoutBytes(LbgBytes({.fields = fields}));
    // A record file that does not exist is no error: nothing is replaced, and the console must
    // still be empty afterwards.
    EXPECT_FALSE(RunDatabaseSort(ui, dir / "none.LDB", layout, TSortKeys{}).Replaced);
    const Bytes file = RecordFileBytes(fields, {{"b"}, {"a"}});
    EXPECT_TRUE(ui.console.empty());
    // A database may itself bear a name like a work file's. The sort must neither take it for its
    // own nor lose it.
    WriteBytes(dir / "SORT_DB~.LDB", file);
    TSortKeys keys;
    keys.Fields = {1, 0, 0, 0, 0};
    EXPECT_TRUE(RunDatabaseSort(ui, dir / "SORT_DB~.LDB", layout, keys).Replaced);
    // The expected file is built byte by byte, so the new numbers are checked with the order: "a"
    // becomes record 1 and "b" record 2.
    Bytes sorted = RecordBytes(fields, 1, {"a"});
    const Bytes second = RecordBytes(fields, 2, {"b"});
    sorted.insert(sorted.end(), second.begin(), second.end());
    EXPECT_EQ(ReadBytes(dir / "SORT_DB~.LDB").value(), sorted);
    EXPECT_TRUE(ui.console.empty());
}

TEST(RunDatabaseSort, ShortLastRecordIsKeptFilledWithZeros)
{
    const std::vector<FieldSpec> fields = {{6, "Name"}};
    TempDir dir;
    Bytes file = RecordFileBytes(fields, {{"b"}, {"c"}});
    const Bytes last = RecordBytes(fields, 5, {"abcdef"});
    // Six bytes are the four of the number and two of the text, so the file holds 26 bytes. Filled
    // with zeros to 10, the last record reads "ab" and sorts before "b" and "c".
    file.insert(file.end(), last.begin(), last.begin() + 6);  // "ab" of its text
    WriteBytes(dir / "S.LDB", file);
    fixtures::StrictScriptedUi ui;
    TSortKeys keys;
    keys.Fields = {1, 0, 0, 0, 0};
    ASSERT_TRUE(RunDatabaseSort(ui, dir / "S.LDB", ReadDbLayoutBytes(LbgBytes({.fields = fields})), keys)
                    .Replaced);
    EXPECT_EQ(Texts(StoredRecords(dir / "S.LDB", fields)),
              (std::vector<std::vector<std::string>>{{"ab"}, {"b"}, {"c"}}));
}

// The sorted records do not all reach the disk, or cannot be put in the record file's place:
// the record file stays as it was and no work file is left behind.
TEST(RunDatabaseSort, AFailedWriteOrReplacementLeavesTheRecordFile)
{
    const std::vector<FieldSpec> fields = {{6, "Name"}};
    struct Case {
        const char* what;
        size_t bytesLeft;
        bool failReplace;
        // The replacement's text begins at the colon, because the path before it differs with each
        // case's directory and is put in front at the check.
        std::vector<std::string> console;
    };
    const Case cases[] = {
        {"the disk fills up", 8, false, {"Error:  disk full or disk write error (No space left on device)."}},
        {"the replacement fails", SIZE_MAX, true, {": the file cannot be written (Permission denied)."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps the snapshot free of what the case before did.
        TempDir dir;
        WriteBytes(dir / "W.LDB", RecordFileBytes(fields, {{"b"}, {"a"}}));
        const auto before = dir.Snapshot();
        FailingFileSystem files;
        files.bytesLeft = c.bytesLeft;
        files.failReplace = c.failReplace;
        files.refusalError = EACCES;
        fixtures::StrictScriptedUi ui;
        TSortKeys keys;
        keys.Fields = {1, 0, 0, 0, 0};
        const auto outcome = RunDatabaseSort(ui, dir / "W.LDB", ReadDbLayoutBytes(LbgBytes({.fields = fields})),
                                             keys, DatabaseSortOptions(), files);
        EXPECT_FALSE(outcome.Replaced);
        // The replacement names the record file.
        EXPECT_EQ(ui.console, c.failReplace ? std::vector<std::string>{dir / "W.LDB" + c.console[0]} : c.console);
        EXPECT_EQ(dir.Snapshot(), before);
        // In both cases the work file was made first, so the failure comes later than in the test
        // where it cannot be created, and there is something to clean up.
        EXPECT_EQ(files.workFiles.size(), 1u) << "the work file was written";
        EXPECT_FALSE(files.WorkFileLeft());
    }
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

TEST(SortDatabase, KeysAreTakenByTheirPlaceAmongEqualNames)
{
    using namespace testing_db;
    const std::vector<FieldSpec> same = {{11, "Same"}, {13, "Same"}};
    TDatabaseCommandFixture f(same, {{"b", "2"}, {"a", "3"}, {"c", "1"}});
    TSortForm form = SortForm({"Same"});
    // The place counts from 1 and goes before the name. By name alone the first "Same" would be
    // taken and the rows would come out as a, b, c; by the second field, 1, 2, 3 gives c, b, a.
    form.KeyIndex[0] = 2;  // the second "Same"
    f.ui.sorts.push_back(form);
    SortDatabase(f.state);
    EXPECT_EQ(f.state.SortKeys.Fields[0], 2);
    EXPECT_EQ(Texts(StoredRecords(f.RecordName(), same)),
              (std::vector<std::vector<std::string>>{{"c", "1"}, {"b", "2"}, {"a", "3"}}));
}

} // namespace
} // namespace tabulon
