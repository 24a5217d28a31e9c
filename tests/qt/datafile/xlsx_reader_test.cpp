/*
 * Checks the .XLSX reader on a LibreOffice workbook, on archives put together here from XML
 * strings and on damaged copies, then runs whole imports over generated sheets. The reader tests
 * share one helper that makes the import's calls in order and gathers texts and attributes. The
 * hand-made workbook carries decoys, such as a second sheet and a phonetic text, so that a wrong
 * lookup shows up in the results. The import tests replace only its first sheet, run in a
 * temporary directory and judge the summary lines, the progress told and the files left behind.
 */
#include "qt/datafile/xlsx_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <zip.h>

#include "core/commands/data_library_import.h"
#include "core/commands/import_data_file.h"
#include "core/database/datafile/cell_to_text.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/zip_of.h"

namespace tabulon {
namespace {

// A file that cannot be opened gives an empty vector and no error, so a test that relies on the
// contents has to check for them.
std::vector<uint8_t> ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(TABULON_FIXTURES_DIR) + "/datafile/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The two nested vectors run in parallel: attributes[r][c] belongs to texts[r][c]. Both stay empty
// when the file does not open.
struct Texts {
    bool opened = false;
    uint32_t rows = 0, columns = 0;
    size_t replaced = 0;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<DataCellAttributes>> attributes;
};

// The file name only selects the reader; the contents come from bytes. Once a file has opened,
// each later call is expected to succeed, so even a damaged archive that opens must answer for all
// the cells visited.
Texts ReadThroughTheImportsCalls(const std::string& name, const std::vector<uint8_t>& bytes)
{
    Texts out;
    auto reader = MakeDataFileReader(name, AllDataFileFormats());
    if (!reader || !reader->DsysInit()) return out;
    out.opened = reader->DFileOpenBytes(bytes) != 0;
    if (!out.opened) return out;
    EXPECT_TRUE(reader->DFileGetActiveSize(out.rows, out.columns));
    // Taken before any cell is visited, so it counts the characters replaced while opening.
    out.replaced = reader->DFileReplacedCharacters();
    // At most 100 rows and columns are visited, which bounds the work when a damaged sheet claims
    // a huge size.
    for (uint32_t r = 0; r < out.rows && r < 100; ++r) {
        out.texts.emplace_back();
        out.attributes.emplace_back();
        for (uint32_t c = 0; c < out.columns && c < 100; ++c) {
            DataCellAttributes a;
            EXPECT_TRUE(reader->DFileSetCursor(r, c));
            EXPECT_TRUE(reader->DFileCellGetAttributes(a));
            std::string text;
            EXPECT_TRUE(CellToText(*reader, a.type, a.width, a.decimals, a.flags, text));
            out.texts.back().push_back(text);
            out.attributes.back().push_back(a);
        }
    }
    EXPECT_TRUE(reader->DFileClose());
    reader->DSysExit();
    return out;
}

// The cells of sheet "Data" of cells.fods as its number styles show them (see the .XLS tests).
const std::vector<std::vector<std::string>> kDataTexts = {
    {"NAME", "AMOUNT", "RATE", "SCI", "FIXED", "BORN", "DAY", "MONTH", "CLOCK", "STAMP",
     "COUNT", "PLAIN", "NOTE"},
    {"Smith, Jr.", "$1234.50", "12.5%", "1.23E+04", "3.142", "3/3/1994", "3/3", "3/1994",
     "9:5:7", "3/3/1994  9:5:7", "42", "2.75", "first"},
    {"M\xFCller", "$-5.00", "100.0%", "1.23E-04", "-2.500", "2/29/2000", "12/25", "12/2000",
     "23:59:59", "2/29/2000  12:0:0", "7", "-1000", ""},
    {"Zo\xEB \x80 ?", "$0.00", "50.0%", "1.00E+10", "0.000", "3/1/1900", "3/1", "3/1900",
     "0:0:0", "12/31/1999  23:30:0", "100000", "0.1", "last"},
};

TEST(XlsxReader, FirstSheetFromLibreOffice)
{
    const Texts s = ReadThroughTheImportsCalls("cells.XLSX", ReadFixture("cells.xlsx"));
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 4u);
    EXPECT_EQ(s.columns, 13u);
    ASSERT_EQ(s.texts.size(), 4u);
    for (size_t r = 0; r < kDataTexts.size(); ++r) {
        for (size_t c = 0; c < kDataTexts[r].size(); ++c) {
            EXPECT_EQ(s.texts[r][c], kDataTexts[r][c]) << "row " << r << " column " << c;
        }
    }
    // One value for each column of the "Smith, Jr." row, in the order of the headings in
    // kDataTexts: 0x40 at index 5 goes with BORN, 0x400 at index 8 with CLOCK.
    const uint32_t flags[] = {0, 4 | 1, 8 | 1, 2, 1, 0x40, 0x80, 0x100, 0x400, 0x200, 1, 0, 0};
    for (size_t c = 0; c < 13; ++c) EXPECT_EQ(s.attributes[1][c].flags, flags[c]) << c;
    // The NOTE of the third row has no value. Its text is empty either way, so only the type tells
    // an empty cell from an empty string.
    EXPECT_EQ(s.attributes[2][12].type, kCellEmpty);
    EXPECT_GE(s.attributes[0][1].width, 8);
    EXPECT_GE(s.attributes[0][0].width, 2 * s.attributes[0][1].width);
    // The one replaced character is the question mark that ends the last name.
    EXPECT_EQ(s.replaced, 1u);
}

TEST(XlsxReader, DamagedArchivesFailCleanly)
{
    const std::vector<uint8_t> good = ReadFixture("cells.xlsx");
    // Guards against a missing fixture: with an empty vector both loops below would run no pass
    // and the test would prove nothing.
    ASSERT_GT(good.size(), 1000u);
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", {}).opened);
    // Enough bytes for an archive, but with no zip structure anywhere in them.
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", std::vector<uint8_t>(2000, 'P')).opened);
    for (size_t cut = 100; cut < good.size(); cut += 911) {
        // A cut archive loses its central directory: nothing can be found in it.
        EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", std::vector<uint8_t>(good.begin(), good.begin() + cut)).opened)
            << cut;
    }
    // The stride spreads the damage over the whole archive, local headers, compressed data and
    // directory alike, without reading it once for every byte.
    for (size_t at = 0; at < good.size(); at += 97) {
        std::vector<uint8_t> b = good;
        b[at] ^= 0x5A;
        ReadThroughTheImportsCalls("a.xlsx", b);  // must not crash; the result may vary
    }
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

// The way in: the officeDocument relationship names the workbook part, from which the sheets,
// strings and styles are then found.
const char* kRels =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
// The sheet listed first has the higher sheetId and the relationship rId7, so only the order of
// the elements makes it the first. With date1904 set, the serial 0 is 1/1/1904.
const char* kWorkbook =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<workbookPr date1904="1"/><sheets><sheet name="First" sheetId="2" r:id="rId7"/><sheet name="Second" sheetId="1" r:id="rId1"/></sheets></workbook>)";
// Targets come in two forms: relative ones start from xl/, the one for rId7 starts at the root of
// the archive. The relationship listed first leads to the decoy sheet.
const char* kWorkbookRels =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/first.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";
// String 0 is split into two formatted runs that must be joined to "Smith, Jr."; the phonetic text
// in rPh is no part of it. String 1 starts with a capital omega, which Windows-1252 lacks.
const char* kStrings =
    R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">)"
    R"(<si><r><t>Smith, </t></r><r><rPr><b/></rPr><t>Jr.</t></r><rPh sb="0" eb="1"><t>SUMISU</t></rPh></si><si><t>&#x3A9;mega</t></si></sst>)";
const char* kStyles =
    R"(<?xml version="1.0"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="0.0%"/></numFmts>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="11"/></cellStyleXfs>)"
    R"(<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/></cellXfs></styleSheet>)";
// One cell of each kind. The third row and its cells carry no references, so their places follow
// from order: row 3, columns A to C. Row 4 is absent and must still count, since E5 makes the
// sheet 5 by 5. The string index 99 is past the end of the table and gives an empty text.
const char* kFirstSheet =
    R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<sheetFormatPr defaultColWidth="11.5"/><cols><col min="1" max="2" width="20.7109375" customWidth="1"/></cols><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>line_x000D_end</t></is></c>)"
    R"(<c r="C1" t="b"><v>1</v></c><c r="D1" t="e"><v>#N/A</v></c></row>)"
    R"(<row r="2"><c r="A2" s="1"><v>0.125</v></c><c r="B2" s="2"><v>0</v></c><c r="C2" t="s"><v>1</v></c><c r="D2" t="s"><v>99</v></c></row>)"
    R"(<row><c><v>1</v></c><c><f>A3+1</f><v>2</v></c><c s="1"/></row>)"
    R"(<row r="5"><c r="E5" t="str"><f>"x"</f><v>made</v></c></row></sheetData></worksheet>)";
// Reading this sheet by mistake would give 99 rows and 26 columns, because its only cell is Z99.
const char* kOtherSheet =
    R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="99"><c r="Z99" t="inlineStr"><is><t>not this sheet</t></is></c></row></sheetData></worksheet>)";

// The order matters: other tests replace the first sheet as parts[5], so a new part belongs at the
// end.
std::vector<std::pair<std::string, std::string>> Parts()
{
    return {{"_rels/.rels", kRels}, {"xl/workbook.xml", kWorkbook},
            {"xl/_rels/workbook.xml.rels", kWorkbookRels}, {"xl/sharedStrings.xml", kStrings},
            {"xl/styles.xml", kStyles}, {"xl/worksheets/first.xml", kFirstSheet},
            {"xl/worksheets/sheet1.xml", kOtherSheet}};
}

TEST(XlsxReader, PartsRelationshipsAndCellKinds)
{
    const Texts s = ReadThroughTheImportsCalls("book.xlsx", fixtures::ZipOf(Parts()));
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 5u) << "the first sheet in the workbook's order, not sheet1.xml";
    EXPECT_EQ(s.columns, 5u);
    ASSERT_EQ(s.texts.size(), 5u);
    EXPECT_EQ(s.texts[0], (std::vector<std::string>{"Smith, Jr.", "line\rend", "TRUE", "#N/A", ""}));
    EXPECT_EQ(s.texts[1], (std::vector<std::string>{"12.5%", "1/1/1904", "?mega", "", ""}));
    EXPECT_EQ(s.texts[2], (std::vector<std::string>{"1", "2", "", "", ""}));
    EXPECT_EQ(s.texts[4][4], "made");
    // The omega of the second string is the single character replaced.
    EXPECT_EQ(s.replaced, 1u);
    // Widths lose their fraction: 20.7109375 becomes 20 for the columns 1 to 2 named in cols, and
    // the default 11.5 becomes 11 for the third.
    EXPECT_EQ(s.attributes[0][0].width, 20);
    EXPECT_EQ(s.attributes[0][1].width, 20);
    EXPECT_EQ(s.attributes[0][2].width, 11) << "the sheet's default width";
}

TEST(XlsxReader, MissingPartsAndBrokenXml)
{
    // Each call starts from a fresh set of parts, so just the named one is missing.
    auto without = [](const std::string& name) {
        auto parts = Parts();
        std::erase_if(parts, [&](const auto& p) { return p.first == name; });
        return parts;
    };
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(without("xl/workbook.xml"))).opened);
    // The other sheet is still in the archive, but the reader must not fall back to it when the
    // first one is missing.
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(without("xl/worksheets/first.xml"))).opened);
    // Without shared strings or styles the cells that need them have no text or format.
    const Texts noStrings = ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(without("xl/sharedStrings.xml")));
    ASSERT_TRUE(noStrings.opened);
    EXPECT_EQ(noStrings.texts[0][0], "");
    const Texts noStyles = ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(without("xl/styles.xml")));
    ASSERT_TRUE(noStyles.opened);
    // Without the styles, s="1" finds no percent format and the plain number shows.
    EXPECT_EQ(noStyles.texts[1][0], "0.125");

    auto parts = Parts();
    parts[5].second = std::string(kFirstSheet).substr(0, 700);  // cut inside the sheet data
    const Texts cut = ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(parts));
    ASSERT_TRUE(cut.opened) << "the cells before the damage are kept";
    EXPECT_EQ(cut.texts[0][0], "Smith, Jr.");
    // The text ends inside the value of B1. A1 is complete by then and has to survive, and the
    // missing namespace must not matter.
    parts[5].second = "<worksheet><sheetData><row><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2";
    const Texts open = ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(parts));
    ASSERT_TRUE(open.opened);
    EXPECT_EQ(open.texts[0][0], "1");
    // With no worksheet to be found the open fails, unlike the truncated sheets above, which still
    // yield cells.
    parts[5].second = "not xml at all";
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", fixtures::ZipOf(parts)).opened);
}

// A workbook of the parts above with the first sheet's rows given.
std::vector<uint8_t> WorkbookWithRows(const std::string& rows)
{
    auto parts = Parts();
    parts[5].second = R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
                      rows + "</sheetData></worksheet>";
    return fixtures::ZipOf(parts);
}

std::string Repeated(const std::string& text, size_t n)
{
    std::string out;
    // Reserving the full length avoids repeated growth; the largest use here is 200000 rows of 26
    // bytes, 5.2 million in all.
    out.reserve(text.size() * n);
    for (size_t i = 0; i < n; ++i) out += text;
    return out;
}

// The outcome starts as Failed, so an import that never reports one cannot pass for a success.
struct Imported {
    ImportOutcome outcome = ImportOutcome::Failed;
    std::vector<std::string> summary;
    uint64_t recordBytes = 0;
};

// Runs one import of the workbook as a data library, with the output going to dir. The caller owns
// dir and ui, so it can look at the files and the messages after the program state is gone.
Imported Import(const fixtures::TempDir& dir, const std::vector<uint8_t>& workbook, ScriptedUi& ui)
{
    const std::string path = dir.File("BOOK.XLSX");
    fixtures::WriteBytes(path, workbook);
    TProgramState state(ui);
    state.DataFileFormats = AllDataFileFormats();
    state.Document.WorkDir = dir.Dir();
    TImportRequest request;
    request.Path = path;
    request.DataLibrary = true;
    Imported out;
    const TImportResult result = RunImport(state, request);
    out.outcome = result.Outcome;
    out.summary = result.Summary;
    std::error_code ec;
    // The overload with an error code does not throw when the file is missing, as after a
    // cancelled import; the size is then the largest value of the type, not zero.
    out.recordBytes = std::filesystem::file_size(dir.File("BOOK.LDB"), ec);
    return out;
}

// Only the first twenty columns become fields: a value past them makes no field, and the
// rows that hold nothing in those columns after the last that does make no records, however
// far the sheet claims to go.
TEST(XlsxImport, EmptyTrailingRowsAndColumnsMakeNoRecordsOrFields)
{
    const std::string header = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c></row>)";
    // The two expected lines are compared whole, spaces included. Rows counts the heading row too:
    // a header with a value in T3 gives 3. T is the twentieth column and U the twenty-first, so
    // the value in U9 adds neither a column nor rows 4 to 9.
    const struct Case {
        const char* what;
        std::string rows;
        const char* columns;
        const char* records;
    } cases[] = {
        {"one value in the last cell a sheet has", header + R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)",
         "Columns = 1", "Rows    = 1"},
        {"values far to the right only", header + Repeated("<row>" + Repeated("<c/>", 25) + "<c><v>7</v></c></row>", 5000),
         "Columns = 1", "Rows    = 1"},
        {"rows of cells without a value", header + Repeated(R"(<row><c s="1"/><c t="s"/></row>)", 20000),
         "Columns = 1", "Rows    = 1"},
        {"the twentieth column counts, the twenty-first not",
         header + R"(<row r="3"><c r="T3"><v>20</v></c></row><row r="9"><c r="U9"><v>21</v></c></row>)",
         "Columns = 20", "Rows    = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes the same file names, so each needs a directory of its own, and a new
        // ui keeps the messages apart.
        fixtures::TempDir dir;
        ScriptedUi ui;
        const Imported imported = Import(dir, WorkbookWithRows(c.rows), ui);
        ASSERT_EQ(imported.outcome, ImportOutcome::Imported) << ::testing::PrintToString(ui.Texts());
        ASSERT_GE(imported.summary.size(), 2u);
        EXPECT_EQ(imported.summary[0], c.columns);
        EXPECT_EQ(imported.summary[1], c.records);
    }
}

// A large sheet is read as it is inflated, telling progress, and Cancel stops it while the
// file is still being parsed: nothing is written.
TEST(XlsxImport, ProgressShowsAndCancelStopsTheParseOfALargeSheet)
{
    // Large enough for progress to be told during the parse, with one short cell in each row.
    const auto workbook = WorkbookWithRows(Repeated("<row><c><v>1</v></c></row>", 200000));
    {
        // The uncancelled run comes first: it shows that this workbook imports in full, so the
        // missing files further down are due to the Cancel alone.
        fixtures::TempDir dir;
        ScriptedUi ui;
        const Imported imported = Import(dir, workbook, ui);
        ASSERT_EQ(imported.outcome, ImportOutcome::Imported);
        EXPECT_EQ(imported.summary[1], "Rows    = 200000");
        ASSERT_FALSE(ui.progress.empty());
        EXPECT_GT(ui.progress[0].done, 0);
    }
    fixtures::TempDir dir;
    ScriptedUi ui;
    // Stopped within the first pass's opening: its parse, not the measuring after it.
    ui.stopProgress = ScriptedUi::ProgressStop{0, kDataFilePassSteps / 4};
    // The stop is set before the import starts, because RunImport returns only when all is over.
    const Imported imported = Import(dir, workbook, ui);
    EXPECT_EQ(imported.outcome, ImportOutcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(dir.File("BOOK.LDB")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("BOOK.LBG")));
    // The user asked for the stop, so no message may follow it.
    EXPECT_TRUE(ui.messages.empty()) << ::testing::PrintToString(ui.Texts());
}

} // namespace
} // namespace tabulon
