// Database fields merged into added symbologies at print time, read back per label by zbar;
// a record whose field the symbology refuses loses that one bar code and is named once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/barcode/added_symbologies.h"
#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

namespace db = testing_db;

// The one field of each record. The layouts below reach it by name as {Code} or by number as {1}.
const std::vector<db::FieldSpec> kFields = {{13, "Code"}};

// Blank lines are dropped, so empty output gives an empty list and the sizes checked below count
// lines that hold something.
std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty()) lines.push_back(l);
    }
    return lines;
}

// Each test gets a new directory and plays one sequence: WriteLayout and WriteRecords put down
// LABELS.LOF, LABELS.LBG and LABELS.LDB, a run of the program makes page.png or out.pdf from them,
// and Decoded reads page.png back, so page.png has to exist by then.
class BarCodeMergeCommand : public ::testing::Test {
protected:
    db::TempDir dir;
    std::string Path(const std::string& name) const { return dir / name; }

    // One database field and, beside it, a bar code of the symbology whose data is the field.
    void WriteLayout(uint8_t symbology, const char* data)
    {
        // Declared before state, which is built on it, so that it is destroyed after it.
        ScriptedUi ui;
        TProgramState state(ui);
        TDbFieldParams f;
        f.Name.SetText("Code");
        f.Length.SetText("12");
        f.Height.SetText("16");
        fixtures::AddBlock(state.Document, okDBField, {1000, 100, 2500, 300}, WriteDbFieldParams(f));
        TBarCodeParams b;
        b.Data.SetText(data);
        b.XScale.SetText("1");
        b.YScale.SetText("1");
        b.Ratio.SetText("2.5");
        b.YScale.SetText("1");
        TLabelObject& o = fixtures::AddBlock(state.Document, okBarCode, {150, 900, 900, 950},
                                             WriteBarCodeParams(b));
        // Set on the object already in the document, hence before it is serialised. It is a plain
        // byte, so a value that names no symbology can be written too, as 200 is below.
        o.Rec.Symbology = symbology;
        db::WriteBytes(Path("LABELS.LOF"), SerializeLayout(state.Settings, state.Document));
    }

    void WriteRecords(const std::vector<std::string>& codes)
    {
        std::vector<std::vector<std::string>> rows;
        for (const auto& c : codes) rows.push_back({c});
        const db::Bytes records = db::RecordFileBytes(kFields, rows);
        db::WriteBytes(Path("LABELS.LBG"), db::LbgBytes({.fields = kFields,
                                                         .recordCount = int32_t(codes.size()),
                                                         .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path("LABELS.LDB"), records);
    }

    fixtures::RunResult Render()
    {
        return fixtures::RunProgram(TABULON_EXE, {"render", Path("LABELS.LOF"), "-o",
                                                  Path("page.png"), "--dpi", "600"});
    }

    // Every symbol zbar finds on the page, sorted.
    std::vector<std::string> Decoded()
    {
        // zbarimg prints a line for each symbol, its type and data parted by a colon. Its exit
        // status is not looked at: a page without readable symbols shows as an empty list.
        const auto run = fixtures::RunProgram("zbarimg", {"-q", Path("page.png")});
        auto lines = Lines(run.out);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(BarCodeMergeCommand, EachLabelsQrCodeHoldsItsRecord)
{
    const std::vector<std::string> codes = {"Ada Lovelace", "R-2", "https://x.org",
                                            "\xc9mile"};  // Windows-1252 E acute
    WriteLayout(kSymQrCode, "{Code}");
    WriteRecords(codes);
    const auto run = Render();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // In sorted order, not record order: std::string compares bytes as unsigned, so A, R, h, and
    // last the 0xC3 that begins the UTF-8 form of the E acute, which is the single byte 0xC9 in
    // the record.
    EXPECT_EQ(Decoded(), (std::vector<std::string>{"QR-Code:Ada Lovelace", "QR-Code:R-2",
                                                   "QR-Code:https://x.org",
                                                   "QR-Code:\xc3\x89mile"}));
}

TEST_F(BarCodeMergeCommand, ARefusedRecordLosesItsBarCodeAndIsNamedOnce)
{
    WriteLayout(kSymEan13, "{1}");
    // Twelve digits each but for the letter in the second; the thirteenth is the check digit,
    // worked out for the symbol. For 590123412345 the digits weighted 1 and 3 in turn add up to
    // 83, and 7 more makes 90, hence 5901234123457 below.
    WriteRecords({"590123412345", "12345A789012", "400638133393"});
    const auto run = Render();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    // rfind from position 0 can match at the start alone, so this tests a prefix. Records are
    // counted from 0: record 1 is the second, the one with the A.
    EXPECT_EQ(lines[0].rfind("tabulon: record 1: bar code left out: Error ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("Invalid character in data"), std::string::npos);
    EXPECT_EQ(Decoded(), (std::vector<std::string>{"EAN-13:4006381333931", "EAN-13:5901234123457"}));

    // Printed twice over, the record is still named once.
    const auto print = fixtures::RunProgram(
        TABULON_EXE, {"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--copies", "2"});
    ASSERT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(Lines(print.err).size(), 1u) << print.err;
}

// In a PDF the modules are vector paths, no picture, and read back once rasterised.
TEST_F(BarCodeMergeCommand, APdfHoldsTheSymbolsAsVectors)
{
    WriteLayout(kSymQrCode, "{Code}");
    WriteRecords({"P-1", "P-2"});
    const auto print = fixtures::RunProgram(TABULON_EXE,
                                            {"print", Path("LABELS.LOF"), "-o", Path("out.pdf")});
    ASSERT_EQ(print.status, 0) << print.err;
    const auto images = Lines(fixtures::ToolOutput("pdfimages -list " + fixtures::ShellQuoted(Path("out.pdf"))));
    EXPECT_EQ(images.size(), 2u) << "only the two heading lines";
    // With -singlefile the first page alone is written, as page.png without a page number, the
    // name Decoded reads. Both labels have to be on that page to be found.
    fixtures::ToolOutput("pdftoppm -r 300 -png -singlefile " + fixtures::ShellQuoted(Path("out.pdf")) +
                         " " + fixtures::ShellQuoted(Path("page")));
    EXPECT_EQ(Decoded(), (std::vector<std::string>{"QR-Code:P-1", "QR-Code:P-2"}));
}

// A layout naming a symbology this program does not know loads, draws, and keeps the byte.
TEST_F(BarCodeMergeCommand, AnUnknownSymbologyIsDumpedAndDrawn)
{
    WriteLayout(200, "ABC");
    WriteRecords({"1"});
    const auto dump = fixtures::RunProgram(TABULON_EXE, {"dump", Path("LABELS.LOF")});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"symbology\": \"unknown (200)\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("\"symbology\": 200"), std::string::npos);
    const auto run = Render();
    EXPECT_EQ(run.status, 0) << run.err;
}

} // namespace
} // namespace tabulon
