/*
 * Checks that TRecordFileSource trusts the layout's record count over the file's length, and how
 * it reports a file it cannot open. Each test builds a layout by hand, opens a source on it and
 * reads through a buffer and an index that Read updates.
 */
#include "core/print/record_file_source.h"

#include <gtest/gtest.h>

#include "support/database_test_files.h"
#include "core/database/field_access.h"

namespace tabulon {
namespace {

namespace db = testing_db;

const std::vector<db::FieldSpec> kFields = {{9, "Name"}};

TDbLayout LayoutOf(int32_t recordCount, int32_t fileBytes)
{
    TDbLayout l;
    l.FieldCount = 1;
    l.Fields[0].Length = 9;
    l.RecordLength = 13;
    l.RecordCount = recordCount;
    l.FileBytes = fileBytes;
    return l;
}

TEST(RecordFileSource, ReadsNoRecordPastTheCount)
{
    db::TempDir dir;
    db::WriteBytes(dir / "R.LDB", db::RecordFileBytes(kFields, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}));
    // The field layout counts three of the five records the file holds.
    TRecordFileSource source(LayoutOf(3, 5 * 13));
    ASSERT_TRUE(source.Open(dir / "R.LDB"));
    EXPECT_EQ(source.RecordCount(), 3);
    TRecordBuffer buffer{};
    int32_t index = 2;
    EXPECT_TRUE(source.Read(buffer, index, +1, false, {}));
    EXPECT_EQ(GetFieldText(buffer, 0, source.Layout()), "c");
    // With a filter that passes "c", the search ends at the count, not in the extra records.
    const RecordFilter onlyE = [](const TDbLayout& l, std::span<const uint8_t> r) {
        // The filter gets the record as a span, while GetFieldText wants a whole record buffer,
        // hence the copy.
        TRecordBuffer b{};
        std::copy(r.begin(), r.end(), b.begin());
        return GetFieldText(b, 0, l) == "e";
    };
    index = 2;
    // A search that finds nothing still returns true; the index equal to the count and the blank
    // record mark the end.
    EXPECT_TRUE(source.Read(buffer, index, +1, true, onlyE));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(GetFieldText(buffer, 0, source.Layout()), "");
}

TEST(RecordFileSource, AMissingFileIsAFailureOnlyWhenThereAreRecords)
{
    db::TempDir dir;
    TRecordFileSource none(LayoutOf(0, 0));
    EXPECT_TRUE(none.Open(dir / "NONE.LDB"));
    TRecordFileSource some(LayoutOf(2, 26));
    EXPECT_FALSE(some.Open(dir / "NONE.LDB"));
    TRecordBuffer buffer{};
    // Filled with non-zero bytes so that the comparison below proves a failed Read clears the
    // buffer.
    buffer.fill(7);
    int32_t index = 0;
    EXPECT_FALSE(some.Read(buffer, index, +1, false, {}));
    EXPECT_EQ(buffer, TRecordBuffer{});
}

} // namespace
} // namespace tabulon
