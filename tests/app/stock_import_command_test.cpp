// tabulon stocks --import over a hand-written template file: each unit, a round label, an
// equiv, a template of two layouts and a CD shape; the converted sheet then prints its 30
// labels where the template puts them, as poppler reads the PDF.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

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
using nlohmann::json;

const std::string kTemplates = std::string(TABULON_FIXTURES_DIR) + "/templates/sheets.xml";
const std::string kHeader = "C my own sheets\r\nD  1  1.000  1.000   1   1  0.000  0.000  0.000  0.000  0.000  0.000  0.000  0.000 Mine\r\n";

class StockImportCommand : public ::testing::Test {
protected:
    db::TempDir dir;
    std::string Path(const std::string& name) const { return dir / name; }
    fixtures::RunResult Run(std::vector<std::string> args) { return fixtures::RunProgram(TABULON_EXE, args); }

    StockImportCommand() { dir.Write("LIST.DAT", kHeader); }

    json Stocks()
    {
        const auto run = Run({"stocks", "--stocks", Path("LIST.DAT"), "--json"});
        return json::parse(run.out);
    }
};

TEST_F(StockImportCommand, ConvertsEachTemplateOrSaysWhyNot)
{
    const auto run = Run({"stocks", "--import", kTemplates, "--stocks", Path("LIST.DAT")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "added: Acme 1001 Address labels\n"
              "added: Acme 1002 Address labels\n"
              "added: Acme 2001 Labels 63.5 x 25.4 mm\n"
              "added: Acme 3001 Tags in cm\n"
              "added: Acme 4001 Points\n"
              "added: Acme 5001 Round 2 in\n"
              "skipped: Acme 6001 Mixed sheet (several layouts)\n"
              "skipped: Acme 7001 CD (a Label-cd shape)\n"
              "skipped: Acme 1001 Address labels (already in the stock list)\n"
              "6 label stocks added to " + Path("LIST.DAT") + "\n");

    // The file's own lines stay as they were; the new ones follow.
    const auto text = db::ReadBytes(Path("LIST.DAT"));
    ASSERT_TRUE(text);
    EXPECT_EQ(std::string(text->begin(), text->begin() + long(kHeader.size())), kHeader);

    struct Row {
        size_t index;
        int typeCode;
        double width, height, columns, rows, curve, hGap, vGap, top, left;
    };
    const Row rows[] = {
        {1, 1, 2.625, 1.0, 3, 10, 0.125, 0.125, 0, 0.5, 0.188},     // inches
        {2, 1, 2.625, 1.0, 3, 10, 0.125, 0.125, 0, 0.5, 0.188},     // its equiv
        {3, 9, 2.5, 1.0, 3, 10, 0, 0.098, 0, 0.846, 0.305},         // mm on A4
        {4, 11, 2.0, 1.0, 2, 3, 0, 0.5, 0.5, 1.0, 0.5},             // cm on A5
        {5, 5, 2.0, 1.0, 2, 4, 0.25, 1.0, 0.5, 1.0, 0.5},           // pt, bare numbers
        {6, 1, 2.0, 2.0, 3, 4, 2.0, 0.5, 0.5, 1.0, 0.75},           // round: curve = diameter
    };
    const json list = Stocks();
    ASSERT_EQ(list.size(), 7u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const json& s = list[r.index];
        EXPECT_EQ(s["typeCode"], r.typeCode);
        EXPECT_EQ(s["kind"], "D");
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, double>>{
                 {"width", r.width}, {"height", r.height}, {"columns", r.columns},
                 {"rows", r.rows}, {"frameCurve", r.curve}, {"horzSpacing", r.hGap},
                 {"vertSpacing", r.vGap}, {"topMargin", r.top}, {"leftMargin", r.left}}) {
            EXPECT_NEAR(s[key].get<double>(), value, 0.0005) << key;
        }
    }

    // A second import adds nothing and leaves the file alone.
    const auto again = Run({"stocks", "--import", kTemplates, "--stocks", Path("LIST.DAT")});
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("0 label stocks added"), std::string::npos);
    EXPECT_EQ(db::ReadBytes(Path("LIST.DAT")), text);
}

TEST_F(StockImportCommand, ABadFileImportsNothing)
{
    dir.Write("bad.xml", "<Label-templates><Template brand=\"X\" part=\"1\">\n</Label-templates>");
    const auto run = Run({"stocks", "--import", kTemplates, Path("bad.xml"), "--stocks", Path("LIST.DAT")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bad.xml: line 2"), std::string::npos) << run.err;
    EXPECT_EQ(db::ReadBytes(Path("LIST.DAT")), db::Bytes(kHeader.begin(), kHeader.end()));
    EXPECT_EQ(Run({"stocks", "--import"}).status, 2);
}

// The A4 sheet in millimetres: 30 labels, each record's text at its label's corner.
TEST_F(StockImportCommand, TheConvertedSheetPrintsItsThirtyLabels)
{
    ASSERT_EQ(Run({"stocks", "--import", kTemplates, "--stocks", Path("LIST.DAT")}).status, 0);
    ScriptedUi ui;
    TProgramState state(ui);
    TDbFieldParams f;
    f.Name.SetText("Name");
    f.Length.SetText("12");
    f.Height.SetText("16");
    fixtures::AddBlock(state.Document, okDBField, {100, 100, 1500, 300}, WriteDbFieldParams(f));
    db::WriteBytes(Path("L.LOF"), SerializeLayout(state.Settings, state.Document));
    const std::vector<db::FieldSpec> fields = {{13, "Name"}};
    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < 30; ++i) records.push_back({"R" + std::to_string(i)});
    const db::Bytes ldb = db::RecordFileBytes(fields, records);
    db::WriteBytes(Path("L.LBG"), db::LbgBytes({.fields = fields, .recordCount = 30,
                                                .fileBytes = int32_t(ldb.size())}));
    db::WriteBytes(Path("L.LDB"), ldb);

    const auto print = Run({"print", Path("L.LOF"), "-o", Path("out.pdf"), "--stocks",
                            Path("LIST.DAT"), "--stock", "3", "--paper", "a4"});
    ASSERT_EQ(print.status, 0) << print.err;
    const std::string bbox =
        fixtures::ToolOutput("pdftotext -bbox " + fixtures::ShellQuoted(Path("out.pdf")) + " -");
    // Each word's left and top edge in points; the text of record k stands in label k
    // (row by row) a little right of and below the label's corner.
    int found = 0;
    std::istringstream in(bbox);
    for (std::string line; std::getline(in, line);) {
        double x = 0, y = 0;
        char word[16] = {};
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" %*[^>]>R%15[0-9]<", &x, &y, word) != 3) continue;
        const int k = std::stoi(word);
        const double left = (7.75 + 66.0 * (k % 3)) / 25.4 * 72, top = (21.5 + 25.4 * (k / 3)) / 25.4 * 72;
        SCOPED_TRACE(k);
        EXPECT_GT(x - left, 0);
        EXPECT_LT(x - left, 0.3 * 72);
        EXPECT_GT(y - top, -0.05 * 72);
        EXPECT_LT(y - top, 0.3 * 72);
        ++found;
    }
    EXPECT_EQ(found, 30) << bbox.substr(0, 2000);
}

} // namespace
} // namespace tabulon
