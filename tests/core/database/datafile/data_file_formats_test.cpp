/*
 * Checks how a data file's reader is chosen by the extension of its path, and how the sheet that a
 * format fills stores its cells. The lookup works on a list of formats passed in by the caller, so
 * a test can append one of its own. The DataSheet tests add values, call Finish and only then look
 * cells up.
 */
#include "core/database/datafile/data_file_formats.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulon {
namespace {

TEST(DataFileFormats, ExtensionsWithoutRegardToCase)
{
    const auto formats = CoreDataFileFormats();
    struct Case { const char* path; const char* format; };
    // A null format means that no reader may be found. The extension is compared as a whole (.xlsx
    // is not .XLS), needs its dot, and is taken from the last path component, so the dot in
    // a.xls/list does not count.
    const Case cases[] = {
        {"ADDR.XLS", ".XLS"}, {"addr.xls", ".XLS"}, {"/home/a/Addr.Xls", ".XLS"},
        {"C:\\DATA\\PEOPLE.DBF", ".DBF"}, {"people.dbf", ".DBF"}, {"sheet.wks", ".WKS"},
        {"a.b/list.csv", nullptr}, {"a.xls/list", nullptr}, {"list.xlsx", nullptr},
        {"xls", nullptr}, {"", nullptr}, {"list.", nullptr},
    };
    for (const Case& c : cases) {
        const DataFileFormat* f = FindDataFileFormat(c.path, formats);
        if (c.format) {
            ASSERT_NE(f, nullptr) << c.path;
            EXPECT_EQ(f->extension, c.format) << c.path;
            EXPECT_TRUE(UsesDataLibrary(c.path, formats)) << c.path;
            EXPECT_NE(MakeDataFileReader(c.path, formats), nullptr) << c.path;
        } else {
            EXPECT_EQ(f, nullptr) << c.path;
            EXPECT_EQ(MakeDataFileReader(c.path, formats), nullptr) << c.path;
        }
    }
}

TEST(DataFileFormats, TheQtLayerCanAddAFormat)
{
    auto formats = CoreDataFileFormats();
    // The format ignores the bytes and puts one text at (0, 0), which is why opening empty input
    // below still gives a sheet of one row and one column.
    formats.push_back({".XLSX", [](std::span<const uint8_t>, DataSheet& sheet) {
                           return sheet.AddText(0, 0, "x");
                       }});
    auto reader = MakeDataFileReader("book.xlsx", formats);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(reader->DsysInit());
    ASSERT_TRUE(reader->DFileOpenBytes({}));
    uint32_t rows = 0, columns = 0;
    ASSERT_TRUE(reader->DFileGetActiveSize(rows, columns));
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(columns, 1u);
}

TEST(DataSheet, LastValueOfACellWinsAndLimitsHold)
{
    DataSheet sheet;
    EXPECT_TRUE(sheet.AddText(2, 1, "first"));
    EXPECT_TRUE(sheet.AddNumber(2, 1, 5, 0, 0));
    EXPECT_TRUE(sheet.AddText(0, 0, ""));
    // The limits are counts, so the first index refused is the limit itself.
    EXPECT_FALSE(sheet.AddText(DataSheet::kMaxRows, 0, "far"));
    EXPECT_FALSE(sheet.AddText(0, DataSheet::kMaxColumns, "far"));
    sheet.SetColumnWidth(1, 3, 12);
    // Column 3 already got 12 from the range above; the later call wins, and 0 is kept as a width
    // of its own.
    sheet.SetColumnWidth(3, 3, 0);
    sheet.SetColumnWidth(5, 0xFFFFFFFF, 4);  // clamped to the column limit
    sheet.Finish();
    // The sizes are the highest used index plus one: the cell (2, 1) gives 3 rows and 2 columns.
    // The widths set far to the right add no columns.
    EXPECT_EQ(sheet.Rows(), 3u);
    EXPECT_EQ(sheet.Columns(), 2u);
    EXPECT_EQ(sheet.CellCount(), 1u) << "an empty text is no value";
    ASSERT_NE(sheet.Find(2, 1), nullptr);
    EXPECT_EQ(sheet.Find(2, 1)->type, kCellDouble);
    EXPECT_EQ(sheet.Find(0, 0), nullptr);
    // No call above covers column 0, so it reports the default width.
    EXPECT_EQ(sheet.ColumnWidth(0), 8);
    EXPECT_EQ(sheet.ColumnWidth(2), 12);
    EXPECT_EQ(sheet.ColumnWidth(3), 0) << "a hidden column";
    EXPECT_EQ(sheet.ColumnWidth(DataSheet::kMaxColumns - 1), 4);
}

// Each case ends with the same four cells, whatever the order they arrive in.
TEST(DataSheet, CellsInAnyOrderAreFoundAndTheLastOfTwiceGivenWins)
{
    struct Cell { uint32_t row, column; double value; };
    const struct {
        const char* name;
        std::vector<Cell> cells;
    } cases[] = {
        {"row by row", {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}}},
        {"column by column", {{0, 0, 1}, {1, 0, 3}, {0, 1, 2}, {1, 1, 4}}},
        {"in order, one cell again at the end", {{0, 0, 1}, {0, 1, 9}, {1, 0, 3}, {1, 1, 4}, {0, 1, 2}}},
        {"the same cell twice in a row", {{0, 0, 1}, {0, 1, 9}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSheet sheet;
        for (const Cell& cell : c.cells) ASSERT_TRUE(sheet.AddNumber(cell.row, cell.column, cell.value, 0, 0));
        sheet.Finish();
        EXPECT_EQ(sheet.CellCount(), 4u);
        for (uint32_t row = 0; row < 2; ++row) {
            for (uint32_t column = 0; column < 2; ++column) {
                const DataCell* found = sheet.Find(row, column);
                ASSERT_NE(found, nullptr);
                // Row by row the values are 1, 2, 3, 4, so (0, 1) expects 2. In the cases that
                // give this cell twice the earlier value is 9, and finding it would mean the first
                // one had won.
                EXPECT_EQ(found->number, 1 + 2 * row + column);
            }
        }
    }
}

TEST(DataSheet, SharedStringsAreKeptOnce)
{
    DataSheet sheet;
    const uint32_t shared = sheet.AddString(std::string(8000, 's'));
    const uint32_t empty = sheet.AddString("");
    // A thousand cells refer to the one string of 8000 characters by its number.
    for (uint32_t r = 0; r < 1000; ++r) EXPECT_TRUE(sheet.AddStringCell(r, 0, shared));
    EXPECT_TRUE(sheet.AddStringCell(0, 1, empty));
    EXPECT_TRUE(sheet.AddStringCell(0, 2, 12345));  // no such string: no value, no failure
    sheet.Finish();
    // The empty string in column 1 and the unknown one in column 2 leave no value, so only column
    // 0 counts.
    EXPECT_EQ(sheet.Columns(), 1u);
    ASSERT_NE(sheet.Find(999, 0), nullptr);
    // Compares addresses, not contents: both cells must lead to the same stored string, where two
    // equal copies would fail.
    EXPECT_EQ(&sheet.Text(*sheet.Find(999, 0)), &sheet.Text(*sheet.Find(0, 0)));
}

} // namespace
} // namespace tabulon
