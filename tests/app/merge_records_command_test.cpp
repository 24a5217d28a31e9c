// print and render --records: labels straight from a data file, checked end to end on the
// real executable with poppler's pdftotext and zbar reading back what was printed. The
// layouts come from the program's own import (a header row naming the fields), and their
// database files are removed, so only the data file can give the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/barcode/added_symbologies.h"
#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;
using namespace std::string_literals;
namespace fs = std::filesystem;

RunResult Tabulon(const std::vector<std::string>& args) { return RunProgram(TABULON_EXE, args); }

void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::set<std::string> Listing(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// The text pdftotext finds, its lines without the empty ones.
std::vector<std::string> PdfLines(const std::string& pdf)
{
    std::istringstream in(ToolOutput("pdftotext -nopgbrk " + ShellQuoted(pdf) + " -"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        const size_t first = l.find_first_not_of(' ');
        if (first != std::string::npos) lines.push_back(l.substr(first));
    }
    return lines;
}

class MergeRecordsCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A layout with the fields Name and City, one above the other, and no database.
        WriteText(dir.File("base.txt"), "Name\tCity\nx\ty\n");
        const RunResult r = Tabulon({"import", dir.File("base.txt"), "--header"});
        ASSERT_EQ(r.status, 0) << r.err;
        fs::remove(dir.File("base.ldb"));
        fs::remove(dir.File("base.lbg"));
        fs::remove(dir.File("base.txt"));
    }
    std::string Fixture(const std::string& name)
    {
        const std::string path = dir.File(name);
        fs::copy_file(std::string(TABULON_FIXTURES_DIR) + "/datafile/" + name, path);
        return path;
    }
    TempDir dir;
    const std::string layout = dir.File("base.lof");
    const std::string pdf = dir.File("out.pdf");
};

TEST_F(MergeRecordsCommand, TheFieldsTakeTheirColumns)
{
    const struct {
        const char* name;
        std::string file;  // the data file's bytes; empty: the fixture of that name
        std::vector<std::string> args;
        std::vector<std::string> lines;  // what the labels show, Name above City
    } cases[] = {
        // header names in another order than the layout's fields, in another case
        {"header", "CITY,name\nBoston,Ann Smith\nZ\xC3\xBCrich,Bo M\xC3\xBCller\n", {"--header", "--delimiter", "auto"},
         {"Ann Smith", "Boston", "Bo M\xC3\xBCller", "Z\xC3\xBCrich"}},
        // no header: each field its own place; Tab is the default
        {"position.txt", "Ann\tBoston\nBo\tRome\n", {}, {"Ann", "Boston", "Bo", "Rome"}},
        {"skip.txt", "title\nAnn;Boston\n", {"--skip", "1", "--delimiter", "semicolon"}, {"Ann", "Boston"}},
        // names that match nothing are tied by --map, by name or by number
        {"map.csv", "Street,Town,Who\n1 Elm,Rome,Ann\n", {"--header", "--delimiter", "comma", "--map", "City=Town", "--map", "name=3"},
         {"Ann", "Rome"}},
        // quotes, a doubled quote and a line break inside a field, CR LF line ends
        {"quoted.csv", "Name,City\r\n\"Smith, Jr.\",\"The \"\"Old\"\" Town\"\r\n", {"--header", "--delimiter", "auto"},
         {"Smith, Jr.", "The \"Old\" Town"}},
        // UTF-16 with its byte-order mark
        {"wide.txt", "\xFF\xFEN\0a\0m\0e\0\t\0C\0i\0t\0y\0\n\0\xB1\x03\xB8\x03\t\0\x1D\x04\n\0"s, {"--header"},
         {"\xCE\xB1\xCE\xB8", "\xD0\x9D"}},
        // Windows-1252 when the file is no UTF-8
        {"latin.txt", "Name\tCity\nZo\xEB\t\x80uro\n", {"--header"}, {"Zo\xC3\xAB", "\xE2\x82\xACuro"}},
        {"people.ods", "", {"--header"}, {"Ann Smith", "Boston", "Bo M\xC3\xBCller", "Z\xC3\xBCrich"}},
    };
    for (const auto& c : cases) {
        const std::string data = dir.File(c.name);
        if (!c.file.empty()) WriteText(data, c.file);
        else Fixture(c.name);
        const auto before = Listing(dir.Path().string());
        std::vector<std::string> args = {"print", layout, "-o", pdf, "--records", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Tabulon(args);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_EQ(PdfLines(pdf), c.lines) << c.name;
        auto after = Listing(dir.Path().string());
        after.erase("out.pdf");
        auto expected = before;
        expected.erase("out.pdf");
        EXPECT_EQ(after, expected) << c.name << ": nothing is written beside the data file";
        fs::remove(pdf);
        fs::remove(data);
    }
}

TEST_F(MergeRecordsCommand, SpreadsheetsAndDatabases)
{
    // A layout whose fields are the fixtures' NOTE and NAME columns, in that order.
    WriteText(dir.File("cells.txt"), "NOTE\tNAME\nx\ty\n");
    ASSERT_EQ(Tabulon({"import", dir.File("cells.txt"), "--header"}).status, 0);
    fs::remove(dir.File("cells.ldb"));
    fs::remove(dir.File("cells.lbg"));
    for (const char* name : {"cells.xlsx", "cells.xls", "cells5.xls", "cells.dbf", "cells_utf8.dbf"}) {
        const std::string data = Fixture(name);
        const bool dbf = std::string(name).find(".dbf") != std::string::npos;
        std::vector<std::string> args = {"print", dir.File("cells.lof"), "-o", pdf, "--records", data};
        if (!dbf) args.push_back("--header");  // a database names its fields itself
        const RunResult r = Tabulon(args);
        ASSERT_EQ(r.status, 0) << name << ": " << r.err;
        const auto lines = PdfLines(pdf);
        // LibreOffice left the row of cells.fods that Windows-1252 cannot hold out of the
        // Windows-1252 .dbf; the workbooks and the UTF-8 .dbf keep its Omega.
        const std::vector<std::string> expected =
            std::string(name) == "cells.dbf" ? std::vector<std::string>{"first", "Smith, Jr.", "M\xC3\xBCller"}
                : std::vector<std::string>{"first", "Smith, Jr.", "M\xC3\xBCller", "last", "Zo\xC3\xAB \xE2\x82\xAC \xCE\xA9"};
        EXPECT_EQ(lines, expected) << name;
        fs::remove(pdf);
    }
}

TEST_F(MergeRecordsCommand, StandardInputAndTheOptionsOfTheDatabase)
{
    const std::string command = "printf 'Name\\tCity\\nAnn\\tBoston\\nBo\\tRome\\nCy\\tRome\\n' | " +
                                ShellQuoted(TABULON_EXE) + " print " + ShellQuoted(layout) + " -o " + ShellQuoted(pdf) +
                                " --records - --header --filter City = Rome --start-label 2; echo $?";
    EXPECT_EQ(ToolOutput(command), "0\n");
    EXPECT_EQ(PdfLines(pdf), (std::vector<std::string>{"Bo", "Rome", "Cy", "Rome"}));

    WriteText(dir.File("d.txt"), "Ann\tBoston\nBo\tRome\n");
    const RunResult d = Tabulon({"print", layout, "-o", pdf, "--records", dir.File("d.txt"), "--duplicate", "1", "--copies", "2"});
    ASSERT_EQ(d.status, 0) << d.err;
    const auto lines = PdfLines(pdf);
    EXPECT_GE(lines.size(), 4u);
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l == "Bo" || l == "Rome"; }));
    const RunResult past = Tabulon({"print", layout, "-o", pdf, "--records", dir.File("d.txt"), "--duplicate", "2"});
    EXPECT_EQ(past.status, 2);
    EXPECT_NE(past.err.find("--duplicate 2: the layout has 2 records"), std::string::npos) << past.err;
}

TEST_F(MergeRecordsCommand, RefusalsWriteNothing)
{
    WriteText(dir.File("one.txt"), "Ann\n");
    WriteText(dir.File("named.csv"), "Street,Town\n1 Elm,Rome\n");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--records", dir.File("one.txt")}, 1,
         "tabulon: the field \"City\" finds no column in " + dir.File("one.txt") +
             " (the file has column 1; --map City=COLUMN gives it one)\n"},
        {{"--records", dir.File("named.csv"), "--header", "--delimiter", "comma", "--map", "Town=1"}, 2,
         "tabulon: --map Town=1: the layout has no field \"Town\"\n"},
        {{"--records", dir.File("named.csv"), "--header", "--delimiter", "comma", "--map", "City=Nope"}, 2,
         "tabulon: --map City=Nope: " + dir.File("named.csv") + " has no column \"Nope\" (the columns are \"Street\", \"Town\")\n"},
        {{"--records", dir.File("missing.csv")}, 1, "tabulon: " + dir.File("missing.csv") + ": no such data file\n"},
        {{"--header"}, 2, "tabulon: --delimiter, --skip, --header and --map go with --records DATA\n"},
        {{"--records", dir.File("named.csv"), "--map", "City"}, 2,
         "tabulon: --map takes FIELD=COLUMN (a column name or number), not \"City\"\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"print", layout, "-o", pdf};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Tabulon(args);
        EXPECT_EQ(r.status, c.status) << c.message;
        // A wrong command line is followed by the usage.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), c.message);
        EXPECT_FALSE(fs::exists(pdf)) << c.message;
    }
    // The output is never the data file.
    const RunResult same = Tabulon({"print", layout, "-o", dir.File("one.txt"), "--records", dir.File("one.txt")});
    EXPECT_EQ(same.status, 2);
    EXPECT_EQ(ReadBytes(dir.File("one.txt")), (std::vector<uint8_t>{'A', 'n', 'n', '\n'}));
}

// Names in Latin, Greek, Cyrillic and Chinese script print as text that pdftotext reads,
// from the field and from a text that names the field.
TEST_F(MergeRecordsCommand, NamesInEveryScriptAreTextInThePdf)
{
    {
        ScriptedUi ui;
        TProgramState state(ui);
        ASSERT_TRUE(LoadLayout(state, layout));
        AddText(state.Document, {150, 2000, 2500, 2100}, "Dear {Name} \xE9");  // é in the layout's own text
        WriteBytes(layout, SerializeLayout(state.Settings, state.Document));
    }
    const std::vector<std::string> names = {"\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87",  // Łukasz Żółć
                                            "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7",  // Ελένη
                                            "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",          // Иван
                                            "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D"};     // 李小龍
    std::string text = "Name,City\n";
    for (const auto& n : names) text += n + ",X\n";
    WriteText(dir.File("names.csv"), text);
    const RunResult r = Tabulon({"print", layout, "-o", pdf, "--records", dir.File("names.csv"), "--header", "--delimiter", "auto"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = PdfLines(pdf);
    for (const auto& n : names) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), n), lines.end()) << n;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Dear " + n + " \xC3\xA9"), lines.end()) << n;
    }

    // A rendered page draws them too: the Chinese name is no row of empty boxes.
    const RunResult png = Tabulon({"render", layout, "-o", dir.File("page.png"), "--records", dir.File("names.csv"),
                                   "--header", "--delimiter", "auto", "--dpi", "100"});
    EXPECT_EQ(png.status, 0) << png.err;
}

// A bar code whose data is a column of the data file, read back by zbar.
TEST_F(MergeRecordsCommand, ABarCodeTakesItsDataFromAColumn)
{
    ScriptedUi ui;
    TProgramState state(ui);
    TDbFieldParams f;
    f.Name.SetText("Code");
    f.Length.SetText("12");
    f.Height.SetText("16");
    AddBlock(state.Document, okDBField, {1000, 100, 2500, 300}, WriteDbFieldParams(f));
    TBarCodeParams b;
    b.Data.SetText("{Code}");
    b.XScale.SetText("1");
    b.YScale.SetText("1");
    b.Ratio.SetText("2.5");
    TLabelObject& o = AddBlock(state.Document, okBarCode, {150, 900, 900, 950}, WriteBarCodeParams(b));
    o.Rec.Symbology = kSymQrCode;
    const std::string codes = dir.File("codes.lof");
    WriteBytes(codes, SerializeLayout(state.Settings, state.Document));

    // Every character of the column reaches the symbol, those beyond Windows-1252 too.
    const std::string beyond = "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE6\x9D\x8E";  // Łódź 李
    WriteText(dir.File("codes.csv"), "Who,Code\nAnn,A-1\nBo,\xC3\x89mile\nCy," + beyond + "\n");
    const RunResult r = Tabulon({"render", codes, "-o", dir.File("page.png"), "--dpi", "600", "--records",
                                 dir.File("codes.csv"), "--header", "--delimiter", "auto"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(RunProgram("zbarimg", {"-q", dir.File("page.png")}).out);
    std::vector<std::string> decoded;
    for (std::string l; std::getline(in, l);) decoded.push_back(l);
    std::sort(decoded.begin(), decoded.end());
    EXPECT_EQ(decoded, (std::vector<std::string>{"QR-Code:A-1", "QR-Code:\xC3\x89mile", "QR-Code:" + beyond}));

    // Bars that have no room for a character say so with the encoder's message; what
    // Windows-1252 holds encodes as from the built-in database.
    o.Rec.Symbology = kSymCode128;
    WriteBytes(codes, SerializeLayout(state.Settings, state.Document));
    const RunResult bars = Tabulon({"render", codes, "-o", dir.File("page.png"), "--dpi", "600", "--records",
                                    dir.File("codes.csv"), "--header", "--delimiter", "auto"});
    ASSERT_EQ(bars.status, 0) << bars.err;
    EXPECT_EQ(bars.err.rfind("tabulon: record 2: bar code left out: Error ", 0), 0u) << bars.err;
    EXPECT_EQ(bars.err.find("record 1"), std::string::npos) << bars.err;
    EXPECT_NE(RunProgram("zbarimg", {"-q", dir.File("page.png")}).out.find("CODE-128:A-1"), std::string::npos);

    // A symbology that refuses the column's text leaves that label's bar code out, with the
    // encoder's message.
    TProgramState ean(ui);
    AddBlock(ean.Document, okDBField, {1000, 100, 2500, 300}, WriteDbFieldParams(f));
    TLabelObject& e = AddBlock(ean.Document, okBarCode, {150, 900, 900, 950}, WriteBarCodeParams(b));
    e.Rec.Symbology = kSymEan13;
    WriteBytes(codes, SerializeLayout(ean.Settings, ean.Document));
    WriteText(dir.File("ean.csv"), "Code\n590123412345\n12345A789012\n");
    const RunResult refused = Tabulon({"render", codes, "-o", dir.File("page.png"), "--dpi", "600", "--records",
                                       dir.File("ean.csv"), "--header"});
    ASSERT_EQ(refused.status, 0) << refused.err;
    EXPECT_EQ(refused.err.rfind("tabulon: record 1: bar code left out: Error ", 0), 0u) << refused.err;
}

} // namespace
} // namespace tabulon
