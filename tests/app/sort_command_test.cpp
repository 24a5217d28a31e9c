// tabulon sort over record files built byte by byte; the sorted file is read back the way the
// database window reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/commands/layout_file.h"
#include "core/database/field_layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

namespace db = testing_db;
using Rows = std::vector<std::vector<std::string>>;

// With the 4-byte number in front, a record is 4 + 10 + 8 + 6 = 28 bytes.
const std::vector<db::FieldSpec> kFields = {{10, "Last"}, {8, "First"}, {6, "Town"}};

// Write lays down the layout and its database, Sort runs the command on them, and Sorted and
// Numbers read the result from disk. Each test gets its own directory, but within a test Write
// replaces the files of the round before, so cases do not build on one another.
class SortCommand : public ::testing::Test {
protected:
    db::TempDir dir;

    std::string Path(const std::string& name) const { return dir / name; }

    // ADDR.LOF with no objects, and its database of rows; number 99999999 marks a deleted row.
    void Write(const Rows& rows, const std::vector<int32_t>& numbers = {})
    {
        ScriptedUi ui;
        TProgramState state(ui);
        db::WriteBytes(Path("ADDR.LOF"), SerializeLayout(state.Settings, state.Document));
        db::Bytes records;
        for (size_t r = 0; r < rows.size(); ++r) {
            // Rows without a given number get their position counted from 1.
            const int32_t number = r < numbers.size() ? numbers[r] : int32_t(r + 1);
            const db::Bytes one = db::RecordBytes(kFields, number, rows[r]);
            records.insert(records.end(), one.begin(), one.end());
        }
        db::WriteBytes(Path("ADDR.LBG"), db::LbgBytes({.fields = kFields,
                                                       .recordCount = int32_t(rows.size()),
                                                       .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path("ADDR.LDB"), records);
    }

    fixtures::RunResult Sort(std::vector<std::string> keys)
    {
        std::vector<std::string> args{"sort", Path("ADDR.LOF")};
        args.insert(args.end(), keys.begin(), keys.end());
        return fixtures::RunProgram(TABULON_EXE, args);
    }

    // Returns the rows in file order, taking the field layout through the program's own reader, so
    // a field layout file damaged by the sort fails here too.
    Rows Sorted()
    {
        TDbLayout layout;
        ScriptedUi ui;
        EXPECT_EQ(ReadFieldLayoutFile(ui, Path("ADDR.LBG"), layout), FieldLayoutRead::Loaded);
        const auto bytes = db::ReadBytes(Path("ADDR.LDB"));
        // The count comes from the size of the record file, not from the stored count, so the rows
        // returned are those really on disk. The file must exist, as bytes is used unchecked.
        layout.RecordCount = int32_t(bytes->size() / size_t(db::RecordLengthOf(kFields)));
        return db::FieldTexts(Path("ADDR.LDB"), layout);
    }

    std::vector<uint32_t> Numbers()
    {
        const auto bytes = db::ReadBytes(Path("ADDR.LDB")).value();
        std::vector<uint32_t> numbers;
        const size_t length = size_t(db::RecordLengthOf(kFields));
        // The number is the first 4 bytes of each record; a last piece shorter than 28 bytes is
        // passed over.
        for (size_t at = 0; at + length <= bytes.size(); at += length) numbers.push_back(db::Get32(bytes, at));
        return numbers;
    }
};

// Okafor and Baker come twice, so sorting on Last leaves ties that First must settle. The rows
// stand in no order that a case expects.
const Rows kPeople = {
    {"Okafor", "Ada", "Leeds"},  {"Baker", "Zoe", "York"}, {"Okafor", "Ben", "Bath"},
    {"Baker", "Amy", "Hull"},    {"Marsh", "Cy", "Ely"},
};

// Every case starts from the same five unsorted rows. The numbers must follow the new places, not
// the rows: Baker Amy is written as 4 and becomes 1 when sorted by Last and First. Descending
// turns both keys round, so Okafor Ben comes before Okafor Ada.
TEST_F(SortCommand, SortsOnTheKeysInOrderAndNumbersTheRecordsAgain)
{
    struct Case {
        std::vector<std::string> keys;
        Rows expected;
        const char* why;
    } cases[] = {
        {{"Last", "First"},
         {{"Baker", "Amy", "Hull"}, {"Baker", "Zoe", "York"}, {"Marsh", "Cy", "Ely"}, {"Okafor", "Ada", "Leeds"},
          {"Okafor", "Ben", "Bath"}},
         "two keys by name"},
        {{"1", "2"},
         {{"Baker", "Amy", "Hull"}, {"Baker", "Zoe", "York"}, {"Marsh", "Cy", "Ely"}, {"Okafor", "Ada", "Leeds"},
          {"Okafor", "Ben", "Bath"}},
         "the same keys by number"},
        {{"Last", "First", "--descending"},
         {{"Okafor", "Ben", "Bath"}, {"Okafor", "Ada", "Leeds"}, {"Marsh", "Cy", "Ely"}, {"Baker", "Zoe", "York"},
          {"Baker", "Amy", "Hull"}},
         "descending"},
        {{"Town"},
         {{"Okafor", "Ben", "Bath"}, {"Marsh", "Cy", "Ely"}, {"Baker", "Amy", "Hull"}, {"Okafor", "Ada", "Leeds"},
          {"Baker", "Zoe", "York"}},
         "one key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Write(kPeople);
        const auto r = Sort(c.keys);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(Sorted(), c.expected);
        EXPECT_EQ(Numbers(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
        // Nothing is left beside the database.
        EXPECT_EQ(dir.Snapshot().size(), 3u);
    }
}

TEST_F(SortCommand, DeletedRecordsAreDropped)
{
    // Baker Zoe and Marsh Cy are marked deleted. The other three sort on First as Ada, Amy, Ben
    // and are numbered 1 to 3 without gaps.
    Write(kPeople, {1, 99999999, 3, 4, 99999999});
    const auto r = Sort({"First"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Sorted(), (Rows{{"Okafor", "Ada", "Leeds"}, {"Baker", "Amy", "Hull"}, {"Okafor", "Ben", "Bath"}}));
    EXPECT_EQ(Numbers(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(SortCommand, BadUsageAndFailuresLeaveEveryFileAsItWas)
{
    struct Case {
        std::vector<std::string> keys;
        int status;
        const char* why;
    } cases[] = {
        {{}, 2, "no key"},
        {{"1", "2", "3", "1", "2", "3"}, 2, "six keys"},
        {{"Street"}, 2, "no such field"},
        {{"4"}, 2, "a field number past the last"},
        {{"0"}, 2, "field numbers count from 1"},
        {{"Last", "--up"}, 2, "an unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Write(kPeople);
        // Taken after Write, so it holds the unsorted rows; a sort that ran despite the bad
        // arguments would change them.
        const auto before = dir.Snapshot();
        const auto r = Sort(c.keys);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(dir.Snapshot(), before);
    }

    // The sorted records cannot all be written (the file-size limit is 512 bytes, the file
    // 2800): the engine's error, and the records stay as they were.
    Rows many;
    // The names run from N99 down to N0, so a sort that went through would have to change the
    // file, and finding it unchanged means something.
    for (int i = 0; i < 100; ++i) many.push_back({"N" + std::to_string(99 - i), "F", "T"});
    Write(many);
    const auto before = db::ReadBytes(Path("ADDR.LDB"));
    // The shell takes the program's path as $0 and the rest as "$@", which avoids quoting them in
    // the script. With exec the program replaces the shell, so the status is its own.
    const auto r = fixtures::RunProgram("/bin/sh", {"-c", "ulimit -f 1 && exec \"$0\" \"$@\"", TABULON_EXE, "sort",
                                                    Path("ADDR.LOF"), "Last"});
    // A process that writes past the limit is by default killed by SIGXFSZ. Status 1 with a
    // message requires the program to outlive that signal and handle the failed write.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Error:"), std::string::npos) << r.err;
    EXPECT_EQ(db::ReadBytes(Path("ADDR.LDB")), before);
    EXPECT_EQ(dir.Snapshot().size(), 3u) << "no work file is left";

    // No database beside the layout.
    std::filesystem::remove(Path("ADDR.LDB"));
    // The field layout is still there, yet sorting without a record file is an error; the records
    // command reports the same state as an empty database.
    EXPECT_EQ(Sort({"Last"}).status, 1);
    std::filesystem::remove(Path("ADDR.LBG"));
    EXPECT_EQ(Sort({"Last"}).status, 1);
    EXPECT_EQ(fixtures::RunProgram(TABULON_EXE, {"sort", Path("NONE.LOF"), "1"}).status, 1);
}

} // namespace
} // namespace tabulon
