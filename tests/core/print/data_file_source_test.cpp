// The records of a data file as a print job reads them: which column each field takes, the
// record layout made for them, and reading with the filter, as the record file's reader does.
#include "core/print/data_file_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/database/field_access.h"
#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;

// Writes small CSV texts to a temporary directory, opens them through TDataFileSource and checks
// the column map, error texts, record layout and reads that result. Open fills the shared request
// and source, so Field and the layout checks speak of the file opened last. A test must therefore
// see Open return std::nullopt, which means success, before it reads; otherwise the result is the
// error text. The table-driven test builds its own source for each case instead.
class DataFileSourceTest : public ::testing::Test {
protected:
    std::optional<std::string> Open(const std::string& text, std::vector<std::string> fields, bool header = false,
                                    std::vector<std::pair<std::string, std::string>> map = {})
    {
        request.Path = dir / "data.csv";
        WriteBytes(request.Path, Bytes(text.begin(), text.end()));
        request.Delimiter = ',';
        request.Header = header;
        request.Map = std::move(map);
        return source.Open(request, fields, {}, DiskFileSystem());
    }
    // Field k of record index, as the labels get it.
    std::string Field(int32_t index, int k)
    {
        // Step 0 with the filter off asks for exactly this index.
        TRecordBuffer buffer;
        EXPECT_TRUE(source.Read(buffer, index, 0, false, {}));
        return GetFieldText(buffer, k, source.Layout());
    }
    TempDir dir;
    TDataFileRequest request;
    TDataFileSource source;
};

TEST_F(DataFileSourceTest, EachFieldFindsItsColumn)
{
    const struct {
        const char* name;
        bool header;
        std::vector<std::pair<std::string, std::string>> map;
        // Zero-based columns in the order Name, Town, Zip. With the header "town,ZIP,name", Name
        // is 2, Town 0 and Zip 1. In the last case the map would send Zip to column 0, so the 1
        // shows that the header wins.
        std::vector<size_t> columns;
    } cases[] = {
        {"by place", false, {}, {0, 1, 2}},
        {"by header name, in any case", true, {}, {2, 0, 1}},
        // the header's name comes first, then --map, then the place
        {"map by name and number", true, {{"Zip", "Town"}, {"Name", "3"}}, {2, 0, 1}},
    };
    for (const auto& c : cases) {
        TDataFileSource fresh;
        request = {};
        request.Path = dir / "data.csv";
        const std::string text = "town,ZIP,name\nRome,001,Ann\n";
        WriteBytes(request.Path, Bytes(text.begin(), text.end()));
        request.Delimiter = ',';
        request.Header = c.header;
        request.Map = c.map;
        ASSERT_EQ(fresh.Open(request, {"Name", "Town", "Zip"}, {}, DiskFileSystem()), std::nullopt) << c.name;
        EXPECT_EQ(fresh.FieldColumns(), c.columns) << c.name;
        // The header line is not counted as a record, so the same two lines give 1 or 2.
        EXPECT_EQ(fresh.RecordCount(), c.header ? 1 : 2) << c.name;
    }
    // --map where the header gives no such name
    ASSERT_EQ(Open("a,b\nx,y\n", {"First", "Second", "Third"}, true, {{"Third", "a"}}), std::nullopt);
    // First and Second match neither header nor map and fall back to places 0 and 1. Third is
    // mapped to "a", so two fields may share column 0.
    EXPECT_EQ(source.FieldColumns(), (std::vector<size_t>{0, 1, 0}));
}

TEST_F(DataFileSourceTest, AFieldWithoutAColumnIsNamed)
{
    EXPECT_EQ(Open("Ann,Rome\n", {"Name", "City", "Zip"}),
              "the field \"Zip\" finds no column in " + request.Path +
                  " (the file has columns 1 to 2; --map Zip=COLUMN gives it one)");
    EXPECT_EQ(Open("name,city\nAnn,Rome\n", {"Name", "City", "Zip"}, true),
              "the field \"Zip\" finds no column in " + request.Path +
                  " (the columns are \"name\", \"city\"; --map Zip=COLUMN gives it one)");
    // A map entry that names a missing column is an error of its own, although Name could have
    // taken column 1 by place.
    EXPECT_EQ(Open("Ann\n", {"Name"}, false, {{"Name", "4"}}),
              "--map Name=4: " + request.Path + " has no column \"4\" (the file has column 1)");
}

TEST_F(DataFileSourceTest, RecordsHoldTheTextsCutToFitARecord)
{
    const std::string longText(300, 'x');
    // Two-byte characters: a cut never splits one.
    std::string wide;
    for (int i = 0; i < 200; ++i) wide += "\xC3\xA9";
    ASSERT_EQ(Open("a," + longText + "," + wide + "\nbb,c,d\n", {"A", "B", "C"}), std::nullopt);
    const TDbLayout& l = source.Layout();
    EXPECT_EQ(l.FieldCount, 3);
    // The longest text of the column, "bb", plus one byte for the end.
    EXPECT_EQ(l.Fields[0].Length, 3);
    EXPECT_EQ(l.Fields[1].Length, 256) << "255 bytes and the end";
    EXPECT_EQ(l.Fields[2].Length, 256);
    EXPECT_EQ(Field(0, 1), std::string(255, 'x'));
    // 255 is odd, so the last byte would hold half a character; 127 x 2 = 254.
    EXPECT_EQ(Field(0, 2).size(), 254u) << "127 whole characters";
    EXPECT_EQ(Field(1, 0), "bb");
    EXPECT_EQ(source.CutFields(), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(source.Utf8Texts());

    // Twenty-one long fields do not fit one record: the longest give way.
    std::string row;
    std::vector<std::string> fields;
    // Uncut, these need 21 x (200 + 1) = 4221 bytes.
    for (int k = 0; k < 21; ++k) {
        row += (k ? "," : "") + std::string(200, char('a' + k));
        fields.push_back("F" + std::to_string(k));
    }
    ASSERT_EQ(Open(row + "\n", fields), std::nullopt);
    size_t total = 0;
    for (int k = 0; k < 21; ++k) total += source.Layout().Fields[k].Length;
    EXPECT_LE(total, kLastFieldOffset);
    // Length counts the end byte, so the text has one character less; this holds however much the
    // field was shortened. Field 20 is filled with 'a' + 20 = 'u'.
    EXPECT_EQ(Field(0, 20), std::string(source.Layout().Fields[20].Length - 1u, 'u'));
}

TEST_F(DataFileSourceTest, TheFilterStepsAsTheRecordFileDoes)
{
    ASSERT_EQ(Open("Ann,Rome\nBo,Oslo\nCy,Rome\n", {"Name", "City"}), std::nullopt);
    const RecordFilter rome = [](const TDbLayout& layout, std::span<const uint8_t> record) {
        // GetFieldText takes a whole record buffer, so the record is copied into a zeroed one.
        TRecordBuffer b{};
        std::copy(record.begin(), record.end(), b.begin());
        return GetFieldText(b, 1, layout) == "Rome";
    };
    TRecordBuffer buffer;
    // Record 1 is Oslo and fails the filter, so the read steps forward and moves index to 2.
    int32_t index = 1;
    ASSERT_TRUE(source.Read(buffer, index, +1, true, rome));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(GetFieldText(buffer, 0, source.Layout()), "Cy");
    EXPECT_EQ(buffer[0], 2) << "the record's number is its index";
    // Three records end at index 2. Reading at 3 still succeeds but yields empty texts, replacing
    // the "Cy" left in the buffer.
    index = 3;
    ASSERT_TRUE(source.Read(buffer, index, +1, true, rome));
    EXPECT_EQ(index, 3) << "past the last record";
    EXPECT_EQ(GetFieldText(buffer, 0, source.Layout()), "");
}

} // namespace
} // namespace tabulon
