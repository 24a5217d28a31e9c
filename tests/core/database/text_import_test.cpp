// The text import's scan and record writing over text files built here; the expected
// records are built byte by byte at their documented offsets.
#include "core/database/text_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/database/atomic_file.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;

// Each test gets its own folder and starts from an empty layout. ScanTextFile fills that layout,
// and ImportTextFile then takes it to write the records, so the scan has to come first.
class TextImport : public ::testing::Test {
protected:
    // Returns the path so that a call can stand directly in an argument list. Without a name,
    // successive calls write to the same data.txt.
    std::string Write(const std::string& text, const std::string& name = "data.txt")
    {
        const std::string path = dir / name;
        WriteBytes(path, Bytes(text.begin(), text.end()));
        return path;
    }

    // Scan and import; the records file's bytes, or nothing when a stage failed.
    std::optional<Bytes> Import(const std::string& text, char delimiter, uint32_t skip = 0)
    {
        const std::string path = Write(text);
        // Both stages must be given the same delimiter and skip count, because the import writes
        // by the field lengths and record count that the scan has put in the layout.
        if (!ScanTextFile(ui, path, uint8_t(delimiter), skip, layout)) return std::nullopt;
        if (!ImportTextFile(ui, *files, path, ldb, layout, uint8_t(delimiter), skip)) return std::nullopt;
        return ReadBytes(ldb);
    }

    // Collects just the entries in use, so comparing the result with an expected list checks the
    // number of columns as well as their lengths.
    std::vector<uint16_t> Lengths() const
    {
        std::vector<uint16_t> lengths;
        for (int i = 0; i < layout.FieldCount; ++i) lengths.push_back(layout.Fields[i].Length);
        return lengths;
    }

    // Must stay declared ahead of ldb: members are initialised in order of declaration, and ldb's
    // initialiser builds its path from this folder.
    TempDir dir;
    ScriptedUi ui;
    FileSystem* files = &DiskFileSystem();
    TDbLayout layout;
    const std::string ldb = dir / "data.LDB";
};

TEST_F(TextImport, TwoLinesWithTheCommaDelimiter)
{
    const auto records = Import("a,b\r\nc,d\r\n", ',');
    ASSERT_TRUE(records);
    EXPECT_EQ(layout.FieldCount, 2);
    EXPECT_EQ(layout.RecordCount, 2);
    // Four bytes of record number plus two fields of 2 bytes, each a character and its terminating
    // zero; two such records make the 16 bytes of the file.
    EXPECT_EQ(layout.RecordLength, 8);
    EXPECT_EQ(layout.FileBytes, 16);
    EXPECT_EQ(layout.LayoutSize, 604);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(layout.Fields[i].Length, 2);
        EXPECT_EQ(layout.Fields[i].CellType, 4);
        EXPECT_EQ(layout.Fields[i].Format, 4);
        EXPECT_EQ(layout.Fields[i].Decimals, 0);
    }
    EXPECT_EQ(layout.Fields[2].Length, 0) << "unused entries stay zero";
    // Number 0 with a and b, Number 1 with c and d, each field a character and a zero.
    const Bytes expected = {0, 0, 0, 0, 'a', 0, 'b', 0, 1, 0, 0, 0, 'c', 0, 'd', 0};
    EXPECT_EQ(*records, expected);
    // The import writes to the console when it replaces characters or drops long texts, so a plain
    // file must leave it empty.
    EXPECT_TRUE(ui.console.empty());
}

// One file and what scanning and importing it must give. The rows are counted after the skipped
// ones, and each length includes the terminating zero: "Bartholomew" has 11 characters and needs
// 12. A record may list fewer texts than there are columns; the remaining fields are then expected
// empty.
struct ScanCase {
    const char* what;
    std::string text;
    char delimiter;
    uint32_t skip;
    int columns;
    int rows;
    std::vector<uint16_t> lengths;
    std::vector<std::vector<std::string>> records;
};

TEST_F(TextImport, BuildsTheLayoutFromTheWidestLineAndLongestTexts)
{
    const ScanCase cases[] = {
        {"one row skipped", "a,b\r\nc,d\r\n", ',', 1, 2, 1, {2, 2}, {{"c", "d"}}},
        {"a last line without line end is imported", "a,b\r\nc,d", ',', 0, 2, 2, {2, 2},
         {{"a", "b"}, {"c", "d"}}},
        {"Tab by default: one column", "a,b\r\nc,d\r\n", '\t', 0, 1, 2, {4}, {{"a,b"}, {"c,d"}}},
        {"short lines get empty fields", "1,2,3\r\n1,2,3,4,5\r\n1,2,3,4\r\n", ',', 0, 5, 3,
         {2, 2, 2, 2, 2}, {{"1", "2", "3"}, {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4"}}},
        {"lengths follow the longest text", "Ann,Boston\r\nBartholomew,NY\r\n", ',', 0, 2, 2,
         {12, 7}, {{"Ann", "Boston"}, {"Bartholomew", "NY"}}},
        {"a quoted comma stays in its field", "\"Smith, Jr.\",Boston\r\nAnn,\"\"\r\n", ',', 0, 2,
         2, {11, 7}, {{"Smith, Jr.", "Boston"}, {"Ann", ""}}},
        {"an empty column is one byte wide", "a,,c\r\n", ',', 0, 3, 1, {2, 1, 2}, {{"a", "", "c"}}},
        {"LF and CR line ends", "a\nb\rc", ',', 0, 1, 3, {2}, {{"a"}, {"b"}, {"c"}}},
    };
    // The cases share the fixture's layout, so each scan must replace what the one before left:
    // the case with five columns is followed by one with two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto records = Import(c.text, c.delimiter, c.skip);
        ASSERT_TRUE(records);
        EXPECT_EQ(layout.FieldCount, c.columns);
        EXPECT_EQ(layout.RecordCount, c.rows);
        EXPECT_EQ(Lengths(), c.lengths);
        std::vector<FieldSpec> fields;
        for (uint16_t l : c.lengths) fields.push_back({l});
        // The expected record length and bytes are computed from the case's own lengths, not from
        // the scanned layout, so a wrong scan cannot confirm itself.
        EXPECT_EQ(layout.RecordLength, RecordLengthOf(fields));
        EXPECT_EQ(*records, RecordFileBytes(fields, c.records));
    }
}

TEST_F(TextImport, TakesAtMostTwentyColumns)
{
    std::string line;
    // The remainder keeps every text to one digit (10 gives "0", 25 gives "5"), so each field is 2
    // bytes long whatever its column number.
    for (int i = 1; i <= 25; ++i) line += (i > 1 ? "," : "") + std::to_string(i % 10);
    const auto records = Import(line + "\r\n", ',');
    ASSERT_TRUE(records);
    EXPECT_EQ(layout.FieldCount, 20);
    EXPECT_EQ(layout.RecordLength, 4 + 20 * 2);
    std::vector<FieldSpec> fields(20, FieldSpec{2});
    std::vector<std::string> texts;
    for (int i = 1; i <= 20; ++i) texts.push_back(std::to_string(i % 10));
    EXPECT_EQ(*records, RecordFileBytes(fields, {texts})) << "fields 21 to 25 are dropped";
}

TEST_F(TextImport, AFileWithoutLinesOrThatCannotBeReadFailsTheScan)
{
    EXPECT_FALSE(ScanTextFile(ui, Write(""), ',', 0, layout)) << "empty";
    EXPECT_FALSE(ScanTextFile(ui, Write("a\r\nb\r\n"), ',', 2, layout)) << "every line skipped";
    EXPECT_FALSE(ScanTextFile(ui, dir / "missing.txt", ',', 0, layout)) << "missing";
    // No scan has succeeded in this test up to here, so the shared layout must still equal a new
    // one: a failure may not leave it partly filled.
    EXPECT_EQ(layout, TDbLayout()) << "a failed scan leaves a fresh layout";
    // One line without any line end is a row now.
    EXPECT_TRUE(ScanTextFile(ui, Write("lonely"), ',', 0, layout));
    EXPECT_EQ(layout.RecordCount, 1);
}

TEST_F(TextImport, TooLongFieldsAndUnstorableCharactersAreReported)
{
    const std::string tooLong(256, 'x');
    // The first name is three characters in four UTF-8 bytes. Its literal is split because e is a
    // hex digit and would otherwise be read as part of the \xA9 escape. The second line starts
    // with two characters of three bytes each.
    const auto records = Import("Z\xC3\xA9" "e," + tooLong + "\r\n\xE6\x97\xA5\xE6\x9C\xAC,ok\r\n", ',');
    ASSERT_TRUE(records);
    // Lengths are measured on the text as stored, not on its UTF-8 bytes: Z, E9 and e plus the
    // zero make 4. In the second column "ok" needs 3, as the text of 256 characters does not
    // count.
    EXPECT_EQ(Lengths(), (std::vector<uint16_t>{4, 3})) << "the long field counts as empty";
    const std::vector<FieldSpec> fields = {{4}, {3}};
    EXPECT_EQ(*records, RecordFileBytes(fields, {{"Z\xE9" "e", ""}, {"??", "ok"}}));
    // The count is per character, not per byte: the six bytes of the second line's name give 2.
    // Comparing the whole list also fixes the order of the two messages.
    EXPECT_EQ(ui.console, (std::vector<std::string>{
                              "2 characters could not be stored and were replaced by ?",
                              "1 fields longer than 255 characters were imported empty"}));
}

TEST_F(TextImport, AFailedWriteLeavesTheOldRecordFile)
{
    const Bytes old = {'o', 'l', 'd'};
    const std::string path = Write("a,b\r\nc,d\r\n");
    // One scan serves all the cases below, since they vary nothing but the writing of the records.
    ASSERT_TRUE(ScanTextFile(ui, path, ',', 0, layout));

    struct FailCase {
        const char* what;
        // The records take 16 bytes, so a limit of 10 makes the disk run full partway through
        // them; SIZE_MAX is in effect no limit.
        size_t bytesLeft;
        bool cannotCreate;
        bool failReplace;
    };
    const FailCase cases[] = {
        {"the disk is full", 10, false, false},
        {"the work file cannot be created", SIZE_MAX, true, false},
        {"the work file cannot replace the old one", SIZE_MAX, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old content is put back and a new file system made for every case, so neither a
        // damaged file nor a used-up byte limit carries over to the next.
        WriteBytes(ldb, old);
        FailingFileSystem fs;
        fs.bytesLeft = c.bytesLeft;
        if (c.cannotCreate) fs.cannotCreate.insert(ldb);
        fs.failReplace = c.failReplace;
        std::string writeError;
        EXPECT_FALSE(ImportTextFile(ui, fs, path, ldb, layout, ',', 0, &writeError));
        EXPECT_EQ(ReadBytes(ldb), old);
        EXPECT_FALSE(fs.WorkFileLeft()) << "no work file is left";
        // The error text is filled in for the failed write alone; a work file that cannot be
        // created or renamed leaves it empty.
        EXPECT_EQ(writeError, c.bytesLeft == SIZE_MAX ? "" : "No space left on device");
    }
    // The whole file, written beside the old one and renamed over it.
    FailingFileSystem fs;
    EXPECT_TRUE(ImportTextFile(ui, fs, path, ldb, layout, ',', 0));
    EXPECT_EQ(fs.createdBeside, std::set<std::string>{ldb});
    ASSERT_EQ(fs.workFiles.size(), 1u);
    // The work file must be in the same folder as the records file, because a rename cannot move a
    // file from one file system to another.
    EXPECT_EQ(std::filesystem::path(*fs.workFiles.begin()).parent_path(), std::filesystem::path(ldb).parent_path());
    EXPECT_FALSE(fs.WorkFileLeft());
    EXPECT_EQ(ReadBytes(ldb)->size(), 16u);
}

TEST_F(TextImport, AHeaderRowNamesTheFieldsAndIsNoRecord)
{
    const std::string path = Write("skipped\r\nName,,Name\r\nAnn,x,1\r\nBo,y,2\r\n");
    // The skip count comes before the header: one line is passed over, the next gives the names,
    // and the remaining two are records.
    ASSERT_TRUE(ScanTextFile(ui, path, ',', 1, layout, *files, nullptr, true));
    EXPECT_EQ(layout.RecordCount, 2);
    EXPECT_EQ(layout.Fields[0].NameText(), "Name");
    EXPECT_EQ(layout.Fields[1].NameText(), "Field 2");
    // The suffix counts the uses of the name, not the columns: the third column holds the second
    // "Name". An empty cell, in contrast, is named by its position, hence "Field 2".
    EXPECT_EQ(layout.Fields[2].NameText(), "Name 2");
    // The header's texts are not measured: "Name" is longer than any value of column 1.
    EXPECT_EQ(Lengths(), (std::vector<uint16_t>{4, 2, 2}));
    // The import is not told about the header, so its skip count must include that row: 2 here
    // against 1 for the scan. With 1, the header would be read as a record.
    ASSERT_TRUE(ImportTextFile(ui, *files, path, ldb, layout, ',', 2));
    // Each record is 4 + 4 + 2 + 2 = 12 bytes. "Bo" is shorter than its field, which is filled up
    // with zeros.
    EXPECT_EQ(*ReadBytes(ldb), (Bytes{0, 0, 0, 0, 'A', 'n', 'n', 0, 'x', 0, '1', 0,
                                      1, 0, 0, 0, 'B', 'o', 0, 0, 'y', 0, '2', 0}));
}

} // namespace
} // namespace tabulon
