// The readers of a database and a pair of files that a killed import left half replaced: new
// records beside the old field layout, whose record length divides the new file's size, so
// that read as they lie they would be twice as many records of garbage. The readers refuse
// them, the lock finishes them, and what is read afterwards is the new database.
#include "core/database/database_lock.h"

#include <gtest/gtest.h>

#include "core/base/file_set_commit.h"
#include "core/database/field_layout_file.h"
#include "core/database/read_only_database.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;

class HalfReplacedDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<FieldSpec> oldFields{{10, "Name"}};
        const std::vector<std::vector<std::string>> oldRows(3, {"old"});
        WriteBytes(lbg, LbgBytes({.fields = oldFields, .recordCount = 3, .fileBytes = 3 * 14}));
        WriteBytes(ldb, RecordFileBytes(oldFields, oldRows));
        oldLbg = *ReadBytes(lbg);

        // Records of 28 bytes, twice the old 14.
        const std::vector<FieldSpec> newFields{{12, "Field 1"}, {12, "Field 2"}};
        const std::vector<std::vector<std::string>> newRows(20, {"new", "records"});
        std::vector<TFileReplacement> set;
        for (const auto& [target, bytes] :
             {std::pair{ldb, RecordFileBytes(newFields, newRows)},
              std::pair{lbg, LbgBytes({.fields = newFields, .recordCount = 20, .fileBytes = 20 * 28})}}) {
            std::string work;
            auto writer = DiskFileSystem().CreateBeside(target, work);
            ASSERT_TRUE(writer && writer->Write(bytes.data(), bytes.size()) && writer->Close());
            set.push_back({work, target});
        }
        // Two second names, the record's four steps, the records' rename: killed before the
        // field layout's.
        FailingFileSystem dying;
        dying.killAt = 8;
        EXPECT_THROW(ReplaceFilesTogether(dying, set, CommitRecordName(lbg)), FailingFileSystem::Killed);
        ASSERT_TRUE(DatabasePending(lbg));
        ASSERT_EQ(ReadBytes(ldb)->size(), 20u * 28u);
    }

    void ExpectRefused()
    {
        const std::string line = UnfinishedImportText(lbg);
        ui.console.clear();
        TDbLayout layout;
        EXPECT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Refused);
        EXPECT_EQ(layout.RecordCount, 0);
        EXPECT_FALSE(LoadDbLayout(ui, lbg, ldb, layout));
        EXPECT_EQ(layout.FieldCount, 0);
        EXPECT_EQ(ui.console, (std::vector<std::string>{line, line}));
        EXPECT_EQ(*ReadBytes(lbg), oldLbg) << "the counts of the mix are not saved";
    }

    TempDir dir;
    const std::string lbg = dir / "addr.lbg", ldb = dir / "addr.ldb";
    Bytes oldLbg;
    ScriptedUi ui;
};

TEST_F(HalfReplacedDatabase, IsRefusedByEveryReaderAndFinishedByTheLock)
{
    ExpectRefused();
    for (const LockKind kind : {LockKind::Shared, LockKind::Exclusive}) {
        { const auto lock = LockDatabase(DiskFileSystem(), lbg, kind); }
    }
    EXPECT_FALSE(DatabasePending(lbg));
    TDbLayout layout;
    ASSERT_EQ(LoadDatabaseReadOnly(ui, lbg, ldb, layout), FieldLayoutRead::Loaded);
    EXPECT_EQ(layout.RecordLength, 28);
    EXPECT_EQ(layout.RecordCount, 20);
    EXPECT_EQ(FieldTexts(ldb, layout).back(), (std::vector<std::string>{"new", "records"}));
    EXPECT_EQ(dir.Snapshot().size(), 2u) << "no second name, work file or record is left";
}

TEST_F(HalfReplacedDatabase, StaysRefusedWhereItCannotBeFinished)
{
    FailingFileSystem readOnly;
    readOnly.failReplace = true;
    const auto lock = LockDatabase(readOnly, lbg, LockKind::Shared);
    EXPECT_NE(lock, nullptr) << "the reader still gets its lock";
    EXPECT_TRUE(DatabasePending(lbg));
    ExpectRefused();
}

} // namespace
} // namespace tabulon
