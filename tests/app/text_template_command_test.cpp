// Several fields in one text object, and in a bar code beside it: each label shows its own
// record's values, read back with poppler and zbar.
#include <gtest/gtest.h>

#include <algorithm>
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

const std::vector<db::FieldSpec> kFields = {{13, "First"}, {13, "Last"}, {8, "No"}};

std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        l.erase(0, l.find_first_not_of(' '));
        l.erase(l.find_last_not_of(' ') + 1);
        if (!l.empty()) lines.push_back(l);
    }
    return lines;
}

class TextTemplate : public ::testing::Test {
protected:
    db::TempDir dir;
    std::string Path(const std::string& name) const { return dir / name; }

    // Fields First, Last and No (their objects past the label's bottom, so only the template
    // and the bar code print), a text object holding text and a QR code holding code.
    void Write(const char* text, const char* code, const std::vector<std::vector<std::string>>& rows)
    {
        ScriptedUi ui;
        TProgramState state(ui);
        for (const auto& f : kFields) {
            TDbFieldParams p;
            p.Name.SetText(f.name);
            p.Length.SetText("12");
            p.Height.SetText("16");
            fixtures::AddBlock(state.Document, okDBField, {100, 5000, 1500, 5200}, WriteDbFieldParams(p));
        }
        fixtures::AddText(state.Document, {150, 100, 150, 300}, text);
        TBarCodeParams b;
        b.Data.SetText(code);
        b.XScale.SetText("1");
        b.YScale.SetText("1");
        b.Ratio.SetText("2.5");
        fixtures::AddBlock(state.Document, okBarCode, {1800, 900, 2500, 950}, WriteBarCodeParams(b)).Rec.Symbology =
            kSymQrCode;
        db::WriteBytes(Path("T.LOF"), SerializeLayout(state.Settings, state.Document));
        const db::Bytes records = db::RecordFileBytes(kFields, rows);
        db::WriteBytes(Path("T.LBG"), db::LbgBytes({.fields = kFields,
                                                    .recordCount = int32_t(rows.size()),
                                                    .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path("T.LDB"), records);
    }
};

TEST_F(TextTemplate, EachLabelShowsItsRecordsFieldsInTheTextAndTheBarCode)
{
    const struct {
        const char* text;
        const char* code;
        std::vector<std::string> lines;  // of the first page, left to right
        std::vector<std::string> symbols;
        const char* err;
    } cases[] = {
        {"{LAST}, {First}", "No {no}", {"Lee, Ann", "Kay, Bo"}, {"QR-Code:No 17", "QR-Code:No 4"}, ""},
        {"{{{3}}} {Nope}", "{1}{2}", {"{17} {Nope}", "{4} {Nope}"}, {"QR-Code:AnnLee", "QR-Code:BoKay"},
         "tabulon: the layout has no field {Nope}; it prints as written\n"},
    };
    for (const auto& c : cases) {
        Write(c.text, c.code, {{"Ann", "Lee", "17"}, {"Bo", "Kay", "4"}});
        const auto pdf = fixtures::RunProgram(TABULON_EXE, {"print", Path("T.LOF"), "-o", Path("t.pdf")});
        ASSERT_EQ(pdf.status, 0) << pdf.err;
        // Named once, though 30 labels print it.
        EXPECT_EQ(pdf.err, c.err);
        // The first label's line comes first; the labels after the records print the
        // template with empty fields.
        const std::string all = fixtures::ToolOutput("pdftotext -layout " + fixtures::ShellQuoted(Path("t.pdf")) + " -");
        const std::vector<std::string> lines = Lines(all);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].substr(0, c.lines[0].size()), c.lines[0]) << all;
        EXPECT_NE(all.find(c.lines[1]), std::string::npos) << all;

        const auto png = fixtures::RunProgram(TABULON_EXE, {"render", Path("T.LOF"), "-o", Path("t.png"), "--dpi", "600"});
        ASSERT_EQ(png.status, 0) << png.err;
        auto symbols = Lines(fixtures::RunProgram("zbarimg", {"-q", Path("t.png")}).out);
        std::sort(symbols.begin(), symbols.end());
        symbols.erase(std::remove_if(symbols.begin(), symbols.end(), [](const std::string& s) { return s == "QR-Code:No" || s == "QR-Code:"; }), symbols.end());
        EXPECT_EQ(symbols, c.symbols) << c.code;
    }
}

} // namespace
} // namespace tabulon
