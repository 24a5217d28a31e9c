/*
 * Checks reading, updating, appending and creating record files by running the calls on a small
 * file of five records and comparing buffer, file bytes and layout with values built
 * independently. The fixture writes the file anew for every test and keeps a layout that agrees
 * with it, because the calls find records through the layout and a successful append has to move
 * its counts along with the file. Reads work through an in-out index that a filter may move,
 * whereas writes take a plain index. Failure tests pass a FailingFileSystem and demand that the
 * counts stay as they were.
 */
#include "core/database/record_file.h"

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "core/base/fixed_text.h"
#include "support/database_test_files.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;

// The length is 4 bytes of record number plus 13 + 31 + 6, which makes 54; byte offsets written
// out in the tests, such as 162 and 270, are multiples of it.
const std::vector<FieldSpec> kFields = {{13, "Name"}, {31, "City"}, {6, "Zip"}};  // 54 a record
const std::vector<std::vector<std::string>> kRows = {
    {"Ann", "Austin"}, {"Bob", "Boston"}, {"Cy", "Chicago"}, {"Di", "Denver"}, {"Ed", "El Paso"}};

// Derives the record length from the fields, so a layout built here agrees with RecordFileBytes
// for the same fields. Five records of 54 bytes give FileBytes 270.
TDbLayout LayoutFor(const std::vector<FieldSpec>& fields, int32_t records)
{
    TDbLayout l;
    l.RecordLength = uint16_t(RecordLengthOf(fields));
    l.FieldCount = int32_t(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        l.Fields[i].Length = fields[i].length;
        l.Fields[i].SetName(fields[i].name);
    }
    l.RecordCount = records;
    l.FileBytes = records * l.RecordLength;
    return l;
}

// The first field begins after the 4-byte record number, and 13 is its length in kFields.
std::string NameIn(const TRecordBuffer& b) { return ReadFixedText(b.data() + 4, 13); }

bool IsAllZero(const TRecordBuffer& b)
{
    for (uint8_t v : b) if (v) return false;
    return true;
}

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(ldb, RecordFileBytes(kFields, kRows)); }

    TempDir dir;
    // Depends on dir being initialized first, so the order of these members matters.
    std::string ldb = dir / "ADDR.LDB";
    TDbLayout layout = LayoutFor(kFields, 5);
    TRecordBuffer buffer{};
};

TEST_F(RecordFileTest, ReadsOneRecordAndZeroesTheRestOfTheBuffer)
{
    // Filled with a non-zero byte so that anything the read fails to clear behind the 54 record
    // bytes is seen.
    buffer.fill(0xEE);
    int32_t index = 2;
    ASSERT_TRUE(ReadRecord(buffer, ldb, layout, index, 0, false, {}));

    const Bytes expected = RecordBytes(kFields, 2, kRows[2]);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    EXPECT_TRUE(std::all_of(buffer.begin() + 54, buffer.end(), [](uint8_t v) { return v == 0; }));
    EXPECT_EQ(index, 2);
}

TEST_F(RecordFileTest, IndexOutsideTheFileGivesAnEmptyBuffer)
{
    // 5 is the first index past the five records. Being outside is not an error: the call
    // succeeds, clears the buffer and leaves the index alone, even with a step of 1, because the
    // filter is off.
    for (int32_t start : {5, 6, -1}) {
        buffer.fill(0xEE);
        int32_t index = start;
        EXPECT_TRUE(ReadRecord(buffer, ldb, layout, index, 1, false, {}));
        EXPECT_TRUE(IsAllZero(buffer)) << start;
        EXPECT_EQ(index, start);
    }
}

TEST_F(RecordFileTest, MissingRecordFileFails)
{
    int32_t index = 0;
    EXPECT_FALSE(ReadRecord(buffer, dir / "NONE.LDB", layout, index, 0, false, {}));
}

TEST_F(RecordFileTest, FilterPassesByRecordsThatDoNotMatch)
{
    // Bob and Di match.
    int calls = 0;
    // Counts its calls so that the cases with the filter off can prove it was not consulted.
    const RecordFilter matches = [&](const TDbLayout&, std::span<const uint8_t> r) {
        ++calls;
        const std::string name = ReadFixedText(r.data() + 4, 13);
        return name == "Bob" || name == "Di";
    };
    struct Case {
        int32_t start;
        int step;
        bool filterOn;
        int32_t index;
        const char* name;  // "" = empty buffer
    };
    // The starting record is tested first, and the index moves by step only while records fail to
    // match. From 2 upwards, Cy fails and Di at 3 matches; from 0 downwards, Ann fails and the
    // index ends at -1 with an empty buffer.
    const Case cases[] = {
        {0, +1, true, 1, "Bob"},
        {2, +1, true, 3, "Di"},
        {3, +1, true, 3, "Di"},  // a match reads itself
        {4, +1, true, 5, ""},    // none follows: one step past the end
        {4, -1, true, 3, "Di"},  // from the last record downwards
        {2, -1, true, 1, "Bob"},
        {0, -1, true, -1, ""},
        {2, 0, true, 2, "Cy"},   // step 0 reads the record whether it matches or not
        {2, +1, false, 2, "Cy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "start " << c.start << " step " << c.step << " filter " << c.filterOn);
        calls = 0;
        int32_t index = c.start;
        ASSERT_TRUE(ReadRecord(buffer, ldb, layout, index, c.step, c.filterOn, matches));
        EXPECT_EQ(index, c.index);
        if (*c.name) {
            EXPECT_EQ(NameIn(buffer), c.name);
        } else {
            EXPECT_TRUE(IsAllZero(buffer));
        }
        if (!c.filterOn) {
            EXPECT_EQ(calls, 0);
        }
    }
}

TEST_F(RecordFileTest, FilterOnWithoutAFilterReadsTheRecordAsIs)
{
    // Cy is not skipped despite the step of 1: with nothing to ask, the starting record is the
    // result.
    int32_t index = 2;
    ASSERT_TRUE(ReadRecord(buffer, ldb, layout, index, 1, true, {}));
    EXPECT_EQ(NameIn(buffer), "Cy");
}

TEST_F(RecordFileTest, LayoutWithoutRecordLengthEndsAFilteredReadAtOnce)
{
    layout.RecordLength = 0;  // every index would lie at byte 0
    int32_t index = 0;
    // The filter rejects everything, so the search could end only by leaving the file, which
    // indexes that all lie at byte 0 never do. The read has to notice the zero length itself.
    ASSERT_TRUE(ReadRecord(buffer, ldb, layout, index, 1, true,
                           [](const TDbLayout&, std::span<const uint8_t>) { return false; }));
    EXPECT_TRUE(IsAllZero(buffer));
}

TEST_F(RecordFileTest, ReaderReadsManyRecordsInAnyOrder)
{
    TRecordFileReader reader;
    ASSERT_TRUE(reader.Open(ldb));
    // One Open serves all these reads. The order includes jumps, a repeat and steps back, so a
    // read may not depend on where the previous one left off.
    for (int32_t i : {0, 1, 4, 2, 2, 3, 0}) {
        int32_t index = i;
        reader.Read(buffer, layout, index, 0, false, {});
        EXPECT_EQ(NameIn(buffer), kRows[i][0]);
    }
}

TEST_F(RecordFileTest, RecordLengthAboveTheBufferReadsNoMoreThanTheBuffer)
{
    WriteBytes(ldb, Bytes(4000, 'z'));
    // Index 1 starts at byte 2000 and the file holds 4000, so a full 2000 bytes are there to read.
    // The last byte of the buffer must be filled, with nothing written beyond it.
    layout.RecordLength = 2000;
    layout.FileBytes = 4000;
    int32_t index = 1;
    ASSERT_TRUE(ReadRecord(buffer, ldb, layout, index, 0, false, {}));
    EXPECT_EQ(buffer.back(), 'z');
}

TEST_F(RecordFileTest, UpdateOverwritesOnlyThatRecord)
{
    // The number 77 does not fit position 1 on purpose: an update stores the buffer's number as
    // given, unlike AppendRecord, which sets its own.
    const Bytes changed = RecordBytes(kFields, 77, {"Zed", "Zurich"});
    std::copy(changed.begin(), changed.end(), buffer.begin());

    ASSERT_TRUE(UpdateRecord(buffer, ldb, layout, 1));
    Bytes expected = RecordFileBytes(kFields, kRows);
    std::copy(changed.begin(), changed.end(), expected.begin() + 54);
    EXPECT_EQ(ReadBytes(ldb), expected);
    EXPECT_EQ(layout.RecordCount, 5);
    EXPECT_EQ(layout.FileBytes, 270);
}

TEST_F(RecordFileTest, UpdateAtTheEndAppendsAndCountsTheRecord)
{
    const Bytes added = RecordBytes(kFields, 9, {"Flo"});
    std::copy(added.begin(), added.end(), buffer.begin());

    // Index 5 equals the record count, so the write lands at byte 270 and extends the file by 54
    // to 324.
    ASSERT_TRUE(UpdateRecord(buffer, ldb, layout, 5));
    EXPECT_EQ(ReadBytes(ldb)->size(), 324u);
    EXPECT_EQ(layout.RecordCount, 6);
    EXPECT_EQ(layout.FileBytes, 324);
}

TEST_F(RecordFileTest, UpdateLeavesAnEmptyFileEmpty)
{
    WriteBytes(ldb, {});
    layout = LayoutFor(kFields, 0);
    // Index 0 equals the count here as well, but an empty file is not extended. The call still
    // reports success, so a first record has to come from elsewhere than an update.
    ASSERT_TRUE(UpdateRecord(buffer, ldb, layout, 0));
    EXPECT_EQ(ReadBytes(ldb), Bytes{});
    EXPECT_EQ(layout.RecordCount, 0);
}

TEST_F(RecordFileTest, UpdateRefusesWhatItCannotWrite)
{
    const Bytes before = *ReadBytes(ldb);
    EXPECT_FALSE(UpdateRecord(buffer, ldb, layout, -1));
    EXPECT_FALSE(UpdateRecord(buffer, dir / "NONE.LDB", layout, 0));
    // A copy is changed, so the fixture's layout can be compared at the end to show that the
    // refused calls left it alone.
    TDbLayout tooLong = layout;
    tooLong.RecordLength = 1506;
    EXPECT_FALSE(UpdateRecord(buffer, ldb, tooLong, 0));
    EXPECT_EQ(ReadBytes(ldb), before);
    EXPECT_EQ(layout, LayoutFor(kFields, 5));
}

TEST_F(RecordFileTest, AppendNumbersTheNewRecordAfterTheLast)
{
    WriteBytes(ldb, RecordFileBytes(kFields, {kRows[0], kRows[1], kRows[2]}));
    layout = LayoutFor(kFields, 3);
    const Bytes added = RecordBytes(kFields, 0, {"Gus", "Gary"});
    std::copy(added.begin(), added.end(), buffer.begin());

    ASSERT_TRUE(AppendRecord(buffer, ldb, layout));
    EXPECT_EQ(layout.RecordCount, 4);
    EXPECT_EQ(layout.FileBytes, 216);
    const Bytes file = *ReadBytes(ldb);
    ASSERT_EQ(file.size(), 216u);
    // The new record begins at 3 * 54 = 162. Its number is the new record count, 4, which replaces
    // the 0 in the buffer; the bytes from 166 on are the buffer's own.
    EXPECT_EQ(Get32(file, 162), 4u);
    EXPECT_EQ(Bytes(file.begin() + 166, file.end()), Bytes(added.begin() + 4, added.end()));
}

TEST_F(RecordFileTest, AppendFailsWithoutChangingAnything)
{
    const Bytes before = *ReadBytes(ldb);
    struct Case {
        const char* what;
        TDbLayout layout;
        std::string file;
    };
    TDbLayout noLength = layout;
    noLength.RecordLength = 0;
    TDbLayout behind = layout;  // the file holds more than the layout knows of
    // The layout claims 4 * 54 = 216 bytes while the file has 270. Appending at the layout's end
    // would overwrite the fifth record, so the call must refuse.
    behind.FileBytes = 216;
    behind.RecordCount = 4;
    const Case cases[] = {
        {"no record length", noLength, ldb},
        {"layout behind the file", behind, ldb},
        {"no record file", layout, dir / "NONE.LDB"},
    };
    // Copied, not bound by reference, because AppendRecord takes a layout it may change.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        const TDbLayout given = c.layout;
        EXPECT_FALSE(AppendRecord(buffer, c.file, c.layout));
        EXPECT_EQ(c.layout, given);
        EXPECT_EQ(ReadBytes(ldb), before);
    }
}

// A disk that fills up part way through the record: the file is cut back to what it was,
// the counts stay, and the write fails.
TEST_F(RecordFileTest, ShortWriteLeavesTheFileAndTheCountsAsTheyWere)
{
    const Bytes before = *ReadBytes(ldb);
    const Bytes changed = RecordBytes(kFields, 77, {"Zed", "Zurich"});
    std::copy(changed.begin(), changed.end(), buffer.begin());
    struct Case {
        const char* what;
        std::function<bool(TDbLayout&, FileSystem&)> write;
    };
    // The order matters: the file is not rewritten between cases, and the first two compare it
    // with the original bytes. The update inside the file, which may leave it altered, therefore
    // comes last.
    const Case cases[] = {
        {"append", [&](TDbLayout& l, FileSystem& f) { return AppendRecord(buffer, ldb, l, f); }},
        {"update at the end", [&](TDbLayout& l, FileSystem& f) { return UpdateRecord(buffer, ldb, l, 5, f); }},
        {"update inside", [&](TDbLayout& l, FileSystem& f) { return UpdateRecord(buffer, ldb, l, 1, f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A record needs 54 bytes, so 0 fails before anything is stored and 20 fails in the middle
        // of the record.
        for (const size_t fits : {size_t{0}, size_t{20}}) {
            SCOPED_TRACE(std::to_string(fits) + " bytes fit");
            FailingFileSystem files;
            files.bytesLeft = fits;
            TDbLayout l = LayoutFor(kFields, 5);
            EXPECT_FALSE(c.write(l, files));
            EXPECT_EQ(l, LayoutFor(kFields, 5));
            // Cutting the file back undoes an append but not an overwrite, and while the disk
            // stays full the old bytes need not be restorable. That case is checked below with a
            // fault that passes.
            if (std::string(c.what) != "update inside") EXPECT_EQ(ReadBytes(ldb), before);
            // Writes go straight to the record file; no second file is opened for update.
            EXPECT_EQ(files.openedForUpdate, std::set<std::string>{ldb});
        }
    }

    // A fault that passes leaves the record inside the file as it was, not half written.
    WriteBytes(ldb, before);
    FailingFileSystem files;
    files.bytesLeft = 20;
    files.passingFault = true;
    TDbLayout l = LayoutFor(kFields, 5);
    EXPECT_FALSE(UpdateRecord(buffer, ldb, l, 1, files));
    EXPECT_EQ(ReadBytes(ldb), before);
}

TEST_F(RecordFileTest, AFileThatCannotBeOpenedIsNotWrittenOrRead)
{
    const Bytes before = *ReadBytes(ldb);
    FailingFileSystem files;
    files.cannotOpen.insert(ldb);
    EXPECT_FALSE(AppendRecord(buffer, ldb, layout, files));
    EXPECT_FALSE(UpdateRecord(buffer, ldb, layout, 0, files));
    int32_t index = 0;
    EXPECT_FALSE(ReadRecord(buffer, ldb, layout, index, 0, false, {}, files));
    EXPECT_EQ(layout, LayoutFor(kFields, 5));
    EXPECT_EQ(ReadBytes(ldb), before);
}

TEST_F(RecordFileTest, CreateEmptyRecordFileTruncates)
{
    ASSERT_TRUE(CreateEmptyRecordFile(ldb));
    EXPECT_EQ(ReadBytes(ldb), Bytes{});
    // The folder does not exist, and the call fails instead of making it.
    EXPECT_FALSE(CreateEmptyRecordFile(dir / "none/ADDR.LDB"));
}

} // namespace
} // namespace tabulon
