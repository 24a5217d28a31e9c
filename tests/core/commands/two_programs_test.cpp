// Two copies of the program on one database: each a program state with its own record store
// over the same two files, taking turns as two desktop programs would.
#include <functional>

#include <gtest/gtest.h>

#include "core/commands/record_store.h"
#include "core/commands/sort_database.h"
#include "core/database/atomic_file.h"
#include "core/program/program_state.h"
#include "support/database_test_files.h"
#include "support/strict_ui.h"

namespace tabulon::testing_db {
namespace {

const std::vector<FieldSpec> kFields = {{13, "Name"}, {11, "City"}};
// What the command line's import leaves: other fields, longer records, both files replaced.
const std::vector<FieldSpec> kImported = {{20, "Code"}, {30, "Company"}, {10, "Zip"}};

std::vector<std::vector<std::string>> FiveRows()
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 5; ++i) rows.push_back({"Name" + std::to_string(i), "City" + std::to_string(i)});
    return rows;
}

struct TProgram {
    TProgram(const std::string& lbg, const std::string& ldb, const std::string& startDir)
    {
        state.Document.WorkFieldLayoutName = lbg;
        state.Document.WorkRecordName = ldb;
        state.StartDir = startDir;
    }
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    TLabelDatabase db{state};

    // Reads record index as the database window does and keeps it as read.
    TRecordBuffer Read(int32_t index)
    {
        EXPECT_TRUE(db.ReadRecord(index, 0));
        return state.RecordBuffer;
    }
    void SetField(int k, const std::string& text)
    {
        const TFieldSpan span = db.FieldSpan(k);
        uint8_t* at = state.RecordBuffer.data() + kRecordNumberSize + span.Offset;
        std::fill(at, at + span.Length, uint8_t(0));
        std::copy(text.begin(), text.end(), at);
    }
};

class TwoPrograms : public ::testing::Test {
protected:
    TwoPrograms()
    {
        WriteBytes(lbg, LbgBytes({.fields = kFields}));
        WriteBytes(ldb, RecordFileBytes(kFields, FiveRows()));
        EXPECT_TRUE(a.db.LoadDbLayout());
        EXPECT_TRUE(b.db.LoadDbLayout());
    }
    TempDir dir;
    TempDir startDir;
    const std::string lbg = dir / "LABELS.LBG";
    const std::string ldb = dir / "LABELS.LDB";
    TProgram a{lbg, ldb, startDir.Path().string() + "/"};
    TProgram b{lbg, ldb, startDir.Path().string() + "/"};
};

// What the other program does, then what this one writes without having read the database
// again since. Every write is refused and leaves the files as the other program left them;
// read again, the same write goes through.
TEST_F(TwoPrograms, AWriteOverADatabaseChangedSinceItWasReadIsRefused)
{
    using Step = std::function<void(TProgram&)>;
    using Write = std::function<TRecordWrite(TProgram&, const TRecordBuffer& asRead)>;
    const Step deleteFirst = [](TProgram& p) {
        int32_t index = 0;
        ASSERT_TRUE(p.db.DeleteRecord(index));
        p.db.SaveDbLayout();
    };
    const Step append = [](TProgram& p) {
        p.state.RecordBuffer.fill(0);
        ASSERT_TRUE(p.db.AppendRecord());
        p.db.SaveDbLayout();
    };
    const Step import = [](TProgram& p) {
        const auto& d = p.state.Document;
        const Bytes records = RecordFileBytes(kImported, {{"C1", "Acme", "8000"}, {"C2", "Bolt", "3000"}});
        ASSERT_TRUE(WriteFileAtomically(d.WorkRecordName, records));
        ASSERT_TRUE(WriteFileAtomically(d.WorkFieldLayoutName,
                                        LbgBytes({.fields = kImported, .recordCount = 2,
                                                  .fileBytes = int32_t(records.size())})));
    };
    const Step sortDescending = [](TProgram& p) {
        TSortForm form;
        form.KeyChoice[0] = "Name";
        for (int k = 1; k < TSortForm::kKeys; ++k) form.KeyChoice[k] = std::string(kSortNotSelected);
        form.AscendingChoice = 0;
        form.DescendingChoice = 1;
        p.ui.sorts.push_back(form);
        SortDatabase(p.state);
    };
    // In place: the file keeps its inode and size, and may keep its times when both writes
    // fall in one tick of the clock.
    const Step updateFifth = [](TProgram& p) {
        p.Read(4);
        p.SetField(0, "Other");
        ASSERT_TRUE(p.db.UpdateRecord(4));
    };
    const Write updateFifthA = [](TProgram& p, const TRecordBuffer& asRead) {
        p.state.RecordBuffer = asRead;
        p.SetField(0, "Typed");
        return p.db.UpdateRecord(4, &asRead);
    };
    const Write appendA = [](TProgram& p, const TRecordBuffer&) {
        p.state.RecordBuffer.fill(0);
        return p.db.AppendRecord();
    };
    const Write deleteFifthA = [](TProgram& p, const TRecordBuffer& asRead) {
        int32_t index = 4;
        return p.db.DeleteRecord(index, &asRead);
    };

    const struct Case {
        const char* name;
        Step other;
        Write write;
        bool fieldsChanged;
        std::optional<int32_t> recordsNow;
    } cases[] = {
        {"delete then update", deleteFirst, updateFifthA, false, 4},
        {"delete then delete", deleteFirst, deleteFifthA, false, 4},
        {"append then append", append, appendA, false, 6},
        {"import then update", import, updateFifthA, true, std::nullopt},
        {"import then append", import, appendA, true, std::nullopt},
        {"sort then update", sortDescending, updateFifthA, false, 5},
        {"update then update", updateFifth, updateFifthA, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(lbg, LbgBytes({.fields = kFields}));
        WriteBytes(ldb, RecordFileBytes(kFields, FiveRows()));
        ASSERT_TRUE(a.db.LoadDbLayout());
        ASSERT_TRUE(b.db.LoadDbLayout());
        const TRecordBuffer asRead = a.Read(4);

        c.other(b);
        const auto left = ReadBytes(ldb);
        const auto leftFields = ReadBytes(lbg);

        const TRecordWrite refused = c.write(a, asRead);
        EXPECT_EQ(refused.Result, TRecordWrite::Refused);
        EXPECT_TRUE(refused.Change.Changed);
        EXPECT_EQ(refused.Change.FieldsChanged, c.fieldsChanged);
        if (!c.fieldsChanged) EXPECT_EQ(refused.Change.RecordsNow, c.recordsNow);
        EXPECT_EQ(ReadBytes(ldb), left) << "the records stay as the other program left them";
        EXPECT_EQ(ReadBytes(lbg), leftFields);

        // Read again, the database is this program's to write.
        ASSERT_TRUE(a.db.LoadDbLayout());
        const int32_t last = a.state.Document.DbLayout.RecordCount - 1;
        const TRecordBuffer again = a.Read(std::min(4, last));
        if (c.fieldsChanged) {
            a.state.RecordBuffer.fill(0);
            EXPECT_TRUE(a.db.AppendRecord());
        } else if (last >= 4) {
            EXPECT_TRUE(c.write(a, again));
        }
        EXPECT_TRUE(a.ui.messages.empty());
    }
}

// Reading, and the loads that write the counts back into the field layout, change nothing a
// write depends on; nor do this program's own writes.
TEST_F(TwoPrograms, ReadsAndOwnWritesRefuseNothing)
{
    b.Read(2);
    ASSERT_TRUE(b.db.LoadDbLayout());
    TRecordBuffer asRead = a.Read(4);
    a.SetField(0, "First");
    EXPECT_TRUE(a.db.UpdateRecord(4, &asRead));
    asRead = a.state.RecordBuffer;
    a.SetField(0, "Second");
    EXPECT_TRUE(a.db.UpdateRecord(4, &asRead));
    a.state.RecordBuffer.fill(0);
    EXPECT_TRUE(a.db.AppendRecord());
    a.db.SaveDbLayout();
    int32_t index = 0;
    EXPECT_TRUE(a.db.DeleteRecord(index));
    a.db.SaveDbLayout();
    EXPECT_EQ(FieldTexts(ldb, a.state.Document.DbLayout).at(3).at(0), "Second");

    // Now the other program is the one behind.
    asRead = b.Read(4);
    b.SetField(0, "Late");
    EXPECT_EQ(b.db.UpdateRecord(4, &asRead).Result, TRecordWrite::Refused);
}

} // namespace
} // namespace tabulon::testing_db
