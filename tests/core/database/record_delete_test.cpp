/*
 * Exercises DeleteRecord on real files in a temporary directory: records are written out, one is
 * deleted, and the bytes left on disk are compared with a file built afresh. File, layout and
 * index belong together: a successful delete brings all three up to date, and a failed one must
 * leave all three as they were. Tests that inject a fault or look at the work file pass a
 * FailingFileSystem as the last argument, while the others rely on the default file access.
 */
#include "core/database/record_delete.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "support/database_test_files.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;

// A record starts with a 4-byte number, so its length is 4 + 13 + 6 = 23. LayoutOf repeats these
// lengths by hand and has to change together with this list.
const std::vector<FieldSpec> kFields = {{13, "Name"}, {6, "Zip"}};  // 23 a record

TDbLayout LayoutOf(int32_t records)
{
    TDbLayout l;
    l.RecordLength = 23;
    l.FieldCount = 2;
    l.Fields[0].Length = 13;
    l.Fields[1].Length = 6;
    l.RecordCount = records;
    l.FileBytes = records * 23;
    return l;
}

class RecordDeleteTest : public ::testing::Test {
protected:
    // Records as they would come from a sort: numbered 1, 2, 3, ...
    Bytes NumberedFrom1(const std::vector<std::string>& names)
    {
        // The stored numbers start at 1, while RecordFileBytes numbers the expected file from 0. A
        // delete that forgot to renumber would therefore show up even when no record is removed.
        Bytes all;
        for (size_t i = 0; i < names.size(); ++i) {
            const Bytes r = RecordBytes(kFields, int32_t(i + 1), {names[i]});
            all.insert(all.end(), r.begin(), r.end());
        }
        return all;
    }

    TempDir dir;
    // Must stay below dir: members are initialized in declaration order and this one is built from
    // dir.
    std::string ldb = dir / "ADDR.LDB";
};

TEST_F(RecordDeleteTest, RemovesTheRecordAndRenumbersTheRestFrom0)
{
    struct Case {
        int32_t index;
        std::vector<std::string> left;
        // The old index held down to the new last record, min(index, left.size() - 1): index 2
        // with two records left becomes 1, and index 3 with three left becomes 2.
        int32_t indexAfter;
    };
    const Case cases[] = {
        {1, {"Ann", "Cy"}, 1},
        {2, {"Ann", "Bob"}, 1},  // the last one: index moves to the new last record
        {0, {"Bob", "Cy"}, 0},
        {3, {"Ann", "Bob", "Cy"}, 2},  // past the end: nothing removed, still renumbered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The delete changes both the file and the layout, so each case starts from fresh ones.
        WriteBytes(ldb, NumberedFrom1({"Ann", "Bob", "Cy"}));
        TDbLayout layout = LayoutOf(3);
        int32_t index = c.index;

        ASSERT_TRUE(DeleteRecord(ldb, layout, index));
        std::vector<std::vector<std::string>> rows;
        for (const auto& n : c.left) rows.push_back({n});
        EXPECT_EQ(ReadBytes(ldb), RecordFileBytes(kFields, rows));
        EXPECT_EQ(layout.RecordCount, int32_t(c.left.size()));
        EXPECT_EQ(layout.FileBytes, int32_t(c.left.size() * 23));
        EXPECT_EQ(index, c.indexAfter);
    }
}

TEST_F(RecordDeleteTest, DeletingTheOnlyRecordLeavesAnEmptyFileAndIndexMinus1)
{
    WriteBytes(ldb, NumberedFrom1({"Ann"}));
    TDbLayout layout = LayoutOf(1);
    int32_t index = 0;

    ASSERT_TRUE(DeleteRecord(ldb, layout, index));
    EXPECT_EQ(ReadBytes(ldb), Bytes{});
    EXPECT_EQ(layout.RecordCount, 0);
    EXPECT_EQ(layout.FileBytes, 0);
    // The same rule as for a deleted last record: the highest index of zero records is 0 - 1.
    EXPECT_EQ(index, -1);
}

TEST_F(RecordDeleteTest, WorkFileLiesBesideTheRecordFileAndIsGoneAfterwards)
{
    FailingFileSystem files;
    WriteBytes(ldb, NumberedFrom1({"Ann", "Bob"}));
    TDbLayout beside = LayoutOf(2);
    int32_t at = 0;
    ASSERT_TRUE(DeleteRecord(ldb, beside, at, files));
    ASSERT_EQ(files.workFiles.size(), 1u);
    EXPECT_EQ(fs::path(*files.workFiles.begin()).parent_path(), fs::path(ldb).parent_path());
    EXPECT_FALSE(files.WorkFileLeft());

    // Started elsewhere, the delete still works beside the record file.
    TempDir elsewhere;
    const fs::path started = fs::current_path();
    fs::current_path(elsewhere.Path());
    WriteBytes(ldb, NumberedFrom1({"Ann", "Bob"}));
    TDbLayout layout = LayoutOf(2);
    int32_t index = 0;
    // The result is stored, not asserted, so that the working directory is put back before any
    // check runs and before the temporary directory is removed.
    const bool deleted = DeleteRecord(ldb, layout, index);
    fs::current_path(started);

    EXPECT_TRUE(deleted);
    EXPECT_TRUE(elsewhere.Snapshot().empty());
    // The one entry is the record file itself; a leftover work file would make it two.
    EXPECT_EQ(dir.Snapshot().size(), 1u);
}

TEST_F(RecordDeleteTest, FailedDeleteLeavesFileLayoutAndIndexAsTheyWere)
{
    const Bytes before = NumberedFrom1({"Ann", "Bob", "Cy"});
    WriteBytes(ldb, before);
    for (const bool diskFull : {false, true}) {
        SCOPED_TRACE(diskFull ? "the disk fills up" : "the work file cannot be made");
        FailingFileSystem files;
        // Deleting index 2 keeps two records, 46 bytes, so a limit of 30 is reached 7 bytes into
        // the second one.
        if (diskFull) files.bytesLeft = 30;
        else files.cannotCreate.insert(ldb);
        TDbLayout layout = LayoutOf(3);
        // A successful delete would move this index to 1, so an index updated too early would be
        // noticed.
        int32_t index = 2;

        EXPECT_FALSE(DeleteRecord(ldb, layout, index, files));
        EXPECT_EQ(ReadBytes(ldb), before);
        EXPECT_EQ(layout, LayoutOf(3));
        EXPECT_EQ(index, 2);
        EXPECT_FALSE(files.WorkFileLeft());
    }
}

TEST_F(RecordDeleteTest, RefusesWhatItCannotDoSafely)
{
    TDbLayout layout = LayoutOf(1);
    int32_t index = 0;
    EXPECT_FALSE(DeleteRecord(dir / "NONE.LDB", layout, index));

    WriteBytes(ldb, NumberedFrom1({"Ann"}));
    TDbLayout noLength = LayoutOf(1);
    // With no length there are no record boundaries to copy by, so the call has to fail.
    noLength.RecordLength = 0;
    EXPECT_FALSE(DeleteRecord(ldb, noLength, index));

    // A work file of the record file's own name, or a link planted under a likely one, is
    // never written: work files have names of their own.
    const std::string named = dir / "SORT_DB~.LDB";
    WriteBytes(named, NumberedFrom1({"Ann", "Bob"}));
    TDbLayout two = LayoutOf(2);
    index = 0;
    EXPECT_TRUE(DeleteRecord(named, two, index));
    EXPECT_EQ(ReadBytes(named), RecordFileBytes(kFields, {{"Bob"}}));
}

TEST_F(RecordDeleteTest, ShortLastRecordIsKeptFilledUpWithZeros)
{
    Bytes file = NumberedFrom1({"Ann", "Bob", "Cy"});
    // The file is now 56 bytes. Cy's record keeps its 4-byte number and the first 6 bytes of the
    // name field, which is enough to hold "Cy"; the other 13 bytes must come back as zeros.
    file.resize(23 * 2 + 10);  // Cy's record cut short
    WriteBytes(ldb, file);
    TDbLayout layout = LayoutOf(2);
    int32_t index = 0;

    ASSERT_TRUE(DeleteRecord(ldb, layout, index));
    EXPECT_EQ(ReadBytes(ldb), RecordFileBytes(kFields, {{"Bob"}, {"Cy"}}));
    // The layout was given 2 records, yet 2 remain after one is deleted: the cut-off third record
    // in the file counts too, so the result is not simply the old count less one.
    EXPECT_EQ(layout.RecordCount, 2);
}

// The copy without the record does not all reach the disk, cannot be put in the record
// file's place, or the record file cannot be read: nothing changes and no work file is left.
TEST_F(RecordDeleteTest, AFailedCopyOrReplacementChangesNothing)
{
    const Bytes before = NumberedFrom1({"Ann", "Bob", "Cy"});
    struct Case {
        const char* what;
        size_t bytesLeft;
        bool failReplace;
        bool cannotRead;
    };
    // SIZE_MAX leaves the disk unlimited, so only the fault named in the row can stop the delete.
    // The 30 bytes fall short of the 46 that the two kept records need.
    const Case cases[] = {
        {"the disk fills up", 30, false, false},
        {"the replacement fails", SIZE_MAX, true, false},
        {"the record file cannot be read", SIZE_MAX, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(ldb, before);
        FailingFileSystem files;
        files.bytesLeft = c.bytesLeft;
        files.failReplace = c.failReplace;
        if (c.cannotRead) files.cannotOpen.insert(ldb);
        TDbLayout layout = LayoutOf(3);
        int32_t index = 1;
        EXPECT_FALSE(DeleteRecord(ldb, layout, index, files));
        EXPECT_EQ(ReadBytes(ldb), before);
        EXPECT_EQ(layout, LayoutOf(3));
        EXPECT_EQ(index, 1);
        EXPECT_EQ(dir.Snapshot().size(), 1u) << "no work file is left";
    }
}

} // namespace
} // namespace tabulon
