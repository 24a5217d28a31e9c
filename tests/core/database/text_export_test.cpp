// The export over record files built byte by byte: one Tab-separated line a record, quoted
// where the text import would otherwise split a field, and read back by the import.
#include "core/database/text_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/database/atomic_file.h"
#include "core/database/field_access.h"
#include "core/database/record_file.h"
#include "core/database/text_import.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;

// Exports small record files to text and compares the output byte for byte. The fixture's Records
// call writes the record file and builds the matching layout here, so a test may then change the
// layout to make it disagree with the file. The tests look at the result of ExportToText, at the
// bytes in the output file and at what a failure leaves behind. One test sends the exported text
// back through ScanTextFile and ImportTextFile.
TDbLayout LayoutFor(const std::vector<FieldSpec>& fields, int32_t records)
{
    TDbLayout l;
    // The record length is 4 bytes plus the field lengths: fields of 4, 6 and 3 make 17 bytes, so
    // four records make 68.
    l.RecordLength = uint16_t(RecordLengthOf(fields));
    l.FieldCount = int32_t(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) l.Fields[i].Length = fields[i].length;
    l.RecordCount = records;
    l.FileBytes = records * l.RecordLength;
    return l;
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }


class TextExport : public ::testing::Test {
protected:
    void Records(const std::vector<FieldSpec>& fields, const std::vector<std::vector<std::string>>& rows)
    {
        WriteBytes(ldb, RecordFileBytes(fields, rows));
        layout = LayoutFor(fields, int32_t(rows.size()));
    }

    // The directory has to be declared before the two paths, since members are initialised in
    // declaration order and both paths are built from it.
    TempDir dir;
    const std::string ldb = dir / "ADDR.LDB";
    const std::string out = dir / "out.txt";
    TDbLayout layout;
};

TEST_F(TextExport, WritesOneTabSeparatedLineARecord)
{
    // A field that fills its length has no terminator and is written whole; Windows-1252
    // bytes are written as they are stored.
    Records({{4, "A"}, {6, "B"}, {3, "C"}},
            {{"a", "", "c"}, {"Ann", "Montr\xE9", "NY"}, {"", "", ""}, {"abcd", "x", "yz"}});
    FailingFileSystem files;
    ASSERT_EQ(ExportToText(files, ldb, out, layout), TextExportResult::Written);
    // A tab stands between fields and not after the last, so the record of three empty fields
    // becomes two tabs and a line end.
    EXPECT_EQ(Text(*ReadBytes(out)), "a\t\tc\r\nAnn\tMontr\xE9\tNY\r\n\t\t\r\nabcd\tx\tyz\r\n");
    EXPECT_FALSE(files.WorkFileLeft());
}

TEST_F(TextExport, QuotesFieldsTheImportWouldSplitAndReadsThemBack)
{
    const std::vector<FieldSpec> fields = {{20, "A"}, {20, "B"}};
    const std::vector<std::vector<std::string>> rows = {
        {"tab\there", "plain"},    {"say \"hi\"", "\"q\""},      {"two\r\nlines", "cr\ronly"},
        {"lf\nonly", "Smith, Jr."}, {"", "\"starts"},             {"trailing \"", ""},
    };
    Records(fields, rows);
    ASSERT_EQ(ExportToText(DiskFileSystem(), ldb, out, layout), TextExportResult::Written);
    // A Tab, a quote, a CR or an LF gets a field quoted, and a quote inside it is doubled: say
    // "hi" becomes "say ""hi""". The comma in Smith, Jr. does not, since Tab is the separator
    // here.
    EXPECT_EQ(Text(*ReadBytes(out)),
              "\"tab\there\"\tplain\r\n"
              "\"say \"\"hi\"\"\"\t\"\"\"q\"\"\"\r\n"
              "\"two\r\nlines\"\t\"cr\ronly\"\r\n"
              "\"lf\nonly\"\tSmith, Jr.\r\n"
              "\t\"\"\"starts\"\r\n"
              "\"trailing \"\"\"\t\r\n");

    ScriptedUi ui;
    TDbLayout imported;
    const std::string again = dir / "AGAIN.LDB";
    // The scan has to come first, because it fills the layout that the import writes by. Its field
    // lengths come from the text, 11 instead of the 20 above, so the texts are compared and not
    // the record bytes.
    ASSERT_TRUE(ScanTextFile(ui, out, '\t', 0, imported));
    ASSERT_TRUE(ImportTextFile(ui, DiskFileSystem(), out, again, imported, '\t', 0));
    EXPECT_EQ(imported.RecordCount, 6);
    EXPECT_EQ(FieldTexts(again, imported), rows);
}

TEST_F(TextExport, WritesOnlyTheRecordsTheFileHolds)
{
    Records({{4, "A"}}, {{"a"}, {"b"}, {"c"}});
    layout.RecordCount = 5;  // behind the file: two records were deleted elsewhere
    ASSERT_EQ(ExportToText(DiskFileSystem(), ldb, out, layout), TextExportResult::Written);
    EXPECT_EQ(Text(*ReadBytes(out)), "a\r\nb\r\nc\r\n");
    // Now the layout has the smaller count: the file holds 3 records and the export stops after 2.
    layout.RecordCount = 2;
    ASSERT_EQ(ExportToText(DiskFileSystem(), ldb, out, layout), TextExportResult::Written);
    EXPECT_EQ(Text(*ReadBytes(out)), "a\r\nb\r\n");
}

TEST_F(TextExport, AFailedExportLeavesAnOldExportFile)
{
    Records({{4, "A"}}, {{"a"}, {"b"}});
    const Bytes old = {'o', 'l', 'd'};
    struct FailCase {
        const char* what;
        std::string records;
        bool cannotCreate;
        size_t bytesLeft;
        TextExportResult result;
        std::string error;  // the system's words the caller gets
    };
    const FailCase cases[] = {
        {"the record file is missing", dir / "NONE.LDB", false, SIZE_MAX, TextExportResult::CannotReadRecords, ""},
        {"the export file cannot be created", ldb, true, SIZE_MAX, TextExportResult::CannotWrite, ""},
        {"the disk is full", ldb, false, 4, TextExportResult::CannotWrite, "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(out, old);
        FailingFileSystem fs;
        // The two records export as 6 bytes, so a limit of 4 runs out in the second line.
        fs.bytesLeft = c.bytesLeft;
        if (c.cannotCreate) fs.cannotCreate.insert(out);
        std::string error;
        EXPECT_EQ(ExportToText(fs, c.records, out, layout, nullptr, &error), c.result);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ReadBytes(out), old);
        EXPECT_FALSE(fs.WorkFileLeft());
    }
}

TEST_F(TextExport, NeverWritesOverItsRecordFile)
{
    Records({{4, "A"}}, {{"a"}});
    const Bytes before = *ReadBytes(ldb);
    // The link has another name but leads to the record file, so comparing the two path texts
    // would not be enough to detect it.
    std::filesystem::create_symlink(ldb, dir / "link.txt");
    EXPECT_EQ(ExportToText(DiskFileSystem(), ldb, ldb, layout), TextExportResult::WouldReplaceRecords);
    EXPECT_EQ(ExportToText(DiskFileSystem(), ldb, dir / "link.txt", layout),
              TextExportResult::WouldReplaceRecords);
    EXPECT_EQ(ReadBytes(ldb), before);
}

} // namespace
} // namespace tabulon
