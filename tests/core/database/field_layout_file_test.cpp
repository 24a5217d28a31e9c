/*
 * Checks loading and saving of the field-layout file and what loading does to the record file
 * beside it. LoadDbLayout creates what is missing, validates what is stored, and then brings the
 * record counts in line with the record file, in memory and on disk. A refused layout leaves the
 * caller with a zeroed layout and both files untouched. SaveDbLayout goes through a work file, so
 * the old file survives a failed save.
 */
#include "core/database/field_layout_file.h"

#include <gtest/gtest.h>

#include "core/database/atomic_file.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;

const std::vector<FieldSpec> kAddress = {{13, "Name"}, {31, "Street"}, {6, "Zip"}};  // 54 a record

// The directory starts empty, so neither path exists until a test or the code under test writes
// it.
class FieldLayoutFileTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedUi ui;
    std::string lbg = dir / "ADDR.LBG";
    std::string ldb = dir / "ADDR.LDB";
    TDbLayout layout;
};

TEST_F(FieldLayoutFileTest, MissingFilesAreCreatedFresh)
{
    ASSERT_TRUE(LoadDbLayout(ui, lbg, ldb, layout));

    // A fresh layout is 604 bytes of zero except for its first word, which holds that size and
    // lets the next load accept the file.
    Bytes fresh(604, 0);
    Put16(fresh, 0, 604);
    EXPECT_EQ(ReadBytes(lbg), fresh);
    EXPECT_EQ(ReadBytes(ldb), Bytes{});
    EXPECT_EQ(layout.LayoutSize, 604);
    EXPECT_EQ(layout.FieldCount, 0);
    EXPECT_EQ(layout.RecordLength, 0);
    EXPECT_TRUE(ui.console.empty());
}

TEST_F(FieldLayoutFileTest, EmptyFieldLayoutFileIsWrittenAnewAndRecordsAreKept)
{
    // An empty file counts as new, not as damaged. The records beside it are kept although the
    // fresh layout has no fields to read them with.
    WriteBytes(lbg, {});
    const Bytes records = RecordFileBytes(kAddress, {{"Ann"}});
    WriteBytes(ldb, records);

    ASSERT_TRUE(LoadDbLayout(ui, lbg, ldb, layout));
    EXPECT_EQ(ReadBytes(lbg)->size(), 604u);
    EXPECT_EQ(ReadBytes(ldb), records);
    EXPECT_EQ(layout.FieldCount, 0);
}

TEST_F(FieldLayoutFileTest, StoredLayoutLoadsAndItsCountsFollowTheRecordFile)
{
    // The stored counts claim 7 x 54 = 378 bytes, but the record file holds 2 x 54 = 108. The
    // record file decides.
    WriteBytes(lbg, LbgBytes({.fields = kAddress, .recordCount = 7, .fileBytes = 378}));
    WriteBytes(ldb, RecordFileBytes(kAddress, {{"Ann"}, {"Bob"}}));

    ASSERT_TRUE(LoadDbLayout(ui, lbg, ldb, layout));
    EXPECT_EQ(layout.RecordLength, 54);
    EXPECT_EQ(layout.FieldCount, 3);
    EXPECT_EQ(layout.Fields[1].Length, 31);
    EXPECT_EQ(layout.Fields[1].NameText(), "Street");
    EXPECT_EQ(layout.RecordCount, 2);
    EXPECT_EQ(layout.FileBytes, 108);
    // ... and the file on disk says so too
    EXPECT_EQ(ReadBytes(lbg), LbgBytes({.fields = kAddress, .recordCount = 2, .fileBytes = 108}));
}

TEST_F(FieldLayoutFileTest, RecordFileThatIsNoWholeNumberOfRecordsKeepsTheStoredCounts)
{
    // 100 bytes are three records of 30 and 10 bytes over, so no count can be derived and the
    // stored 5 and 150 stand.
    const std::vector<FieldSpec> fields = {{26, "Name"}};  // 30 a record
    WriteBytes(lbg, LbgBytes({.fields = fields, .recordCount = 5, .fileBytes = 150}));
    WriteBytes(ldb, Bytes(100, 'x'));

    ASSERT_TRUE(LoadDbLayout(ui, lbg, ldb, layout));
    EXPECT_EQ(layout.RecordCount, 5);
    EXPECT_EQ(layout.FileBytes, 150);
}

TEST_F(FieldLayoutFileTest, WrongSizeWordIsRefusedAndNothingIsWritten)
{
    // The rest of this layout is valid; the size word 600 instead of 604 alone causes the refusal.
    const Bytes stored = LbgBytes({.fields = kAddress, .layoutSize = 600});
    WriteBytes(lbg, stored);

    EXPECT_FALSE(LoadDbLayout(ui, lbg, ldb, layout));
    EXPECT_EQ(ui.console, std::vector<std::string>{lbg + "  DB global record size incorrent."});
    EXPECT_EQ(layout, ZeroDbLayout());
    EXPECT_EQ(ReadBytes(lbg), stored);
    // The refusal comes before the record file would be created.
    EXPECT_FALSE(fs::exists(ldb));
}

TEST_F(FieldLayoutFileTest, MoreThan21FieldsAreReportedAndCut)
{
    // Too high a count is cut and loading goes on, whereas a negative count is refused as damage.
    WriteBytes(lbg, LbgBytes({.fields = kAddress, .fieldCount = 25}));

    ASSERT_TRUE(LoadDbLayout(ui, lbg, ldb, layout));
    EXPECT_EQ(layout.FieldCount, 21);
    const std::vector<std::string> expected = {
        "Maximum number of database fields exceeded.",
        "Reset max number of fields to " + std::string(18, ' ') + "20",  // 20 right-aligned in 20
    };
    EXPECT_EQ(ui.console, expected);
}

TEST_F(FieldLayoutFileTest, DamagedLayoutsAreRefusedWithoutFieldsAndLeaveTheFilesAlone)
{
    struct Case {
        const char* what;
        LbgContents layout;
    };
    // The limits are 1505 bytes for a record and 1501 for its data. 1506 is one too many; 50 is
    // less than 4 + 13 + 31 + 6 = 54; and 1000 + 600 = 1600 passes the end of the data although
    // the record length 1505 is itself allowed.
    const Case cases[] = {
        {"record length above the record buffer", {.fields = {{1400, "A"}}, .recordLength = 1506}},
        {"record length below 4 + the fields' lengths", {.fields = kAddress, .recordLength = 50}},
        {"record length 0 with fields", {.fields = kAddress, .recordLength = 0}},
        {"negative field count", {.fields = kAddress, .fieldCount = -1}},
        {"a field reaching past the buffer",
         {.fields = {{1000, "A"}, {600, "B"}}, .recordLength = 1505}},
        // 65535 + 55 wraps to 54 in 16 bits, which the record length would then match
        {"lengths that wrap a 16-bit sum",
         {.fields = {{65535, "A"}, {55, "B"}}, .recordLength = 58}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.console.clear();
        const Bytes stored = LbgBytes(c.layout);
        // Filled with data so that emptying or rewriting the record file would show.
        const Bytes records(216, 'r');
        WriteBytes(lbg, stored);
        WriteBytes(ldb, records);

        EXPECT_FALSE(LoadDbLayout(ui, lbg, ldb, layout));
        EXPECT_EQ(ui.console,
                  std::vector<std::string>{lbg + ": the database field layout is damaged."});
        EXPECT_EQ(layout, ZeroDbLayout());
        EXPECT_EQ(ReadBytes(lbg), stored);
        EXPECT_EQ(ReadBytes(ldb), records);
    }
}

TEST_F(FieldLayoutFileTest, LayoutWithoutFieldsMayHaveAnyRecordLengthWithinTheBuffer)
{
    // Without fields there is no sum of lengths to hold the record length against; only the upper
    // limit applies.
    WriteBytes(lbg, LbgBytes({.recordLength = 54}));
    EXPECT_TRUE(LoadDbLayout(ui, lbg, ldb, layout));
    EXPECT_TRUE(ui.console.empty());
}

TEST_F(FieldLayoutFileTest, ReadingAloneNeverCreatesAFile)
{
    // LoadDbLayout would create both files here; the plain read reports Missing and leaves that to
    // its caller.
    EXPECT_EQ(ReadFieldLayoutFile(ui, lbg, layout), FieldLayoutRead::Missing);
    EXPECT_TRUE(dir.Snapshot().empty());
}

TEST_F(FieldLayoutFileTest, SaveWritesTheDocumentedBytesAndLeavesNoWorkFile)
{
    // Saving sets the size word itself, in the caller's layout too. A file written with 0 here
    // would be refused by the next load.
    layout.LayoutSize = 0;
    layout.RecordLength = 54;
    layout.RecordCount = 2;
    layout.FileBytes = 108;
    layout.FieldCount = 3;
    layout.Fields[0].Length = 13;
    layout.Fields[0].SetName("Name");
    layout.Fields[1].Length = 31;
    layout.Fields[1].SetName("Street");
    layout.Fields[2].Length = 6;
    layout.Fields[2].SetName("Zip");
    layout.Fields[2].Decimals = 2;
    layout.Fields[2].CellType = 3;
    // Four different bytes, so a wrong byte order in the file would show.
    layout.Fields[2].Format = 0x01020304;

    ASSERT_TRUE(SaveDbLayout(lbg, layout));
    EXPECT_EQ(layout.LayoutSize, 604);
    std::vector<FieldSpec> fields = kAddress;
    fields[2] = {6, "Zip", 2, 3, 0x01020304};
    EXPECT_EQ(ReadBytes(lbg), LbgBytes({.fields = fields, .recordCount = 2, .fileBytes = 108}));
    // The one remaining entry is the layout file.
    EXPECT_EQ(dir.Snapshot().size(), 1u);
}

TEST_F(FieldLayoutFileTest, FailedSaveLeavesTheOldFileAsItWas)
{
    const Bytes stored = LbgBytes({.fields = kAddress});
    WriteBytes(lbg, stored);
    FailingFileSystem files;
    files.cannotCreate.insert(lbg);  // the work file cannot be made

    // Differs from the stored layout, so a save that got through would change the file.
    layout.FieldCount = 1;
    EXPECT_FALSE(SaveDbLayout(lbg, layout, files));
    EXPECT_EQ(ReadBytes(lbg), stored);

    files.cannotCreate.clear();
    // The work file can now be created, but writing stops after 10 of the 604 bytes. The target
    // must still be whole and the partial work file removed.
    files.bytesLeft = 10;  // nor written whole
    EXPECT_FALSE(SaveDbLayout(lbg, layout, files));
    EXPECT_EQ(ReadBytes(lbg), stored);
    EXPECT_FALSE(files.WorkFileLeft());
}

TEST_F(FieldLayoutFileTest, SaveIntoAMissingDirectoryFails)
{
    // Saving does not create directories; it returns false.
    EXPECT_FALSE(SaveDbLayout(dir / "none/ADDR.LBG", layout));
}

} // namespace
} // namespace tabulon
