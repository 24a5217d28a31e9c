/*
 * Checks loading a database without writing anything: missing files are not created and corrected
 * values stay in memory. Each test prepares the two files, calls LoadDatabaseReadOnly, and
 * compares the returned state and the layout; the directory is checked for changes wherever that
 * matters. Record counts come from the record file when it divides into whole records, and are
 * otherwise limited by what it can hold.
 */
#include "core/database/read_only_database.h"

#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;

const std::vector<FieldSpec> kFields = {{13, "Name"}, {31, "City"}, {6, "Zip"}};  // 54 a record

class ReadOnlyDatabaseTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedUi ui;
    std::string lbg = dir / "ADDR.LBG";
    std::string ldb = dir / "ADDR.LDB";
    TDbLayout layout;
};

TEST_F(ReadOnlyDatabaseTest, MissingFilesMeanNoFieldsAndNoRecordsAndAreNotCreated)
{
    EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Missing);
    EXPECT_EQ(layout, TDbLayout());
    EXPECT_TRUE(dir.Snapshot().empty());
}

TEST_F(ReadOnlyDatabaseTest, FieldLayoutWithoutRecordFileHasItsFieldsButNoRecords)
{
    // The stored 4 records of 54 bytes give 216, but with no record file both counts drop to 0.
    WriteBytes(lbg, LbgBytes({.fields = kFields, .recordCount = 4, .fileBytes = 216}));
    // Taken after the test's own writes, so a later difference can only come from the load.
    const auto before = dir.Snapshot();

    EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Loaded);
    EXPECT_EQ(layout.FieldCount, 3);
    EXPECT_EQ(layout.Fields[2].NameText(), "Zip");
    EXPECT_EQ(layout.RecordCount, 0);
    EXPECT_EQ(layout.FileBytes, 0);
    EXPECT_EQ(dir.Snapshot(), before);
}

TEST_F(ReadOnlyDatabaseTest, CountsFollowTheRecordFileInMemoryOnly)
{
    // 108 / 54 = 2 records replace the stored 7 in the layout, while the file on disk keeps saying
    // 7 and 378.
    WriteBytes(lbg, LbgBytes({.fields = kFields, .recordCount = 7, .fileBytes = 378}));
    WriteBytes(ldb, RecordFileBytes(kFields, {{"Ann"}, {"Bob"}}));
    const auto before = dir.Snapshot();

    EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Loaded);
    EXPECT_EQ(layout.RecordCount, 2);
    EXPECT_EQ(layout.FileBytes, 108);
    EXPECT_EQ(dir.Snapshot(), before);
}

TEST_F(ReadOnlyDatabaseTest, StoredCountNeverClaimsRecordsTheFileDoesNotHold)
{
    struct Case {
        int32_t stored;
        size_t fileBytes;
        int32_t count;
    };
    // Records begin at bytes 0 and 54, so 100 bytes allow at most 2, the cut-off second one
    // included. A stored 9 is lowered to that, and a negative count becomes 0.
    const Case cases[] = {
        {9, 100, 2},    // 100 bytes of 54-byte records: two begin in the file
        {1, 100, 1},    // a smaller stored count stands, as the file is no whole number of records
        {-5, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The stored file size of 999 fits none of the cases, and the resulting count does not
        // depend on it.
        WriteBytes(lbg, LbgBytes({.fields = kFields, .recordCount = c.stored, .fileBytes = 999}));
        WriteBytes(ldb, Bytes(c.fileBytes, 'r'));
        EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Loaded);
        EXPECT_EQ(layout.RecordCount, c.count);
    }
}

TEST_F(ReadOnlyDatabaseTest, RefusedFieldLayoutMeansNoFieldsAndChangesNothing)
{
    // The size word 600 is refused even though a valid record file lies beside it; the caller gets
    // Refused and a zeroed layout, distinct from Missing.
    WriteBytes(lbg, LbgBytes({.fields = kFields, .layoutSize = 600}));
    WriteBytes(ldb, RecordFileBytes(kFields, {{"Ann"}}));
    const auto before = dir.Snapshot();

    EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Refused);
    EXPECT_EQ(layout, ZeroDbLayout());
    EXPECT_EQ(ui.console, std::vector<std::string>{lbg + "  DB global record size incorrent."});
    EXPECT_EQ(dir.Snapshot(), before);
}

TEST_F(ReadOnlyDatabaseTest, TooManyFieldsAreCutInMemoryOnly)
{
    WriteBytes(lbg, LbgBytes({.fields = kFields, .fieldCount = 30}));
    const auto before = dir.Snapshot();
    EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Loaded);
    EXPECT_EQ(layout.FieldCount, 21);
    // The cut is reported in two console lines, although the file on disk keeps its count of 30.
    EXPECT_EQ(ui.console.size(), 2u);
    EXPECT_EQ(dir.Snapshot(), before);
}

} // namespace
} // namespace tabulon
