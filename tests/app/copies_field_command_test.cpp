// tabulon print and render --copies-field: each record as many labels as its field says,
// counted by the pages, the start label and the page range alike; read back with poppler.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// The order fixes the column order of the rows below and the field numbers too: Copies is field 2,
// which the case "--copies-field 2" relies on, and 3 is the first number that names no field.
const std::vector<db::FieldSpec> kFields = {{13, "Name"}, {6, "Copies"}};

// Splits at any whitespace, so the column gaps, line breaks and form feeds of pdftotext vanish and
// only the order of the words counts. A record's name must therefore be a single word to stand for
// one label.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// name repeated n times.
std::vector<std::string> Times(const std::string& name, int n) { return std::vector<std::string>(size_t(n), name); }

// Puts the lists one after another to spell out a page: Join({Times("A", 2), {"C"}}) gives A, A,
// C.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// WriteRecords must come first, then Print, then PageWords, because they hand over their results
// as files in dir. GoogleTest makes a new fixture object for each test, so no test finds the files
// of another.
class CopiesField : public ::testing::Test {
protected:
    db::TempDir dir;

    std::string Path(const std::string& name) const { return dir / name; }

    // One database field, the name; the copies are a field of the records only.
    void WriteLayout()
    {
        ScriptedUi ui;
        TProgramState state(ui);
        fixtures::AddNameField(state.Document);
        db::WriteBytes(Path("LABELS.LOF"), SerializeLayout(state.Settings, state.Document));
    }

    // Writes the layout and both database files under the one base name LABELS; only the layout is
    // named on the command line.
    void WriteRecords(const std::vector<std::vector<std::string>>& rows)
    {
        WriteLayout();
        // Built before the header is written, because the header states the size of these bytes as
        // well as the number of rows.
        const db::Bytes records = db::RecordFileBytes(kFields, rows);
        db::WriteBytes(Path("LABELS.LBG"), db::LbgBytes({.fields = kFields,
                                                         .recordCount = int32_t(rows.size()),
                                                         .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path("LABELS.LDB"), records);
    }

    fixtures::RunResult Print(std::vector<std::string> options)
    {
        // Each call names the same out.pdf, so a test that prints more than once has to read the
        // pages before the next run.
        std::vector<std::string> args{"print", Path("LABELS.LOF"), "-o", Path("out.pdf")};
        args.insert(args.end(), options.begin(), options.end());
        return fixtures::RunProgram(TABULON_EXE, args);
    }

    // Gives one list of words for each page, in page order. Asking pdftotext for a single page at
    // a time keeps the page breaks, which the tests compare.
    std::vector<std::vector<std::string>> PageWords()
    {
        const std::string pdf = fixtures::ShellQuoted(Path("out.pdf"));
        const std::string info = fixtures::ToolOutput("pdfinfo " + pdf);
        const size_t at = info.find("Pages:");
        // The 6 skips the length of "Pages:", and stoi passes over the blanks that follow. Without
        // that line the count is 0 and the result is empty, so the comparison in the test fails
        // instead of stoi throwing.
        const int pages = at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
        std::vector<std::vector<std::string>> out;
        for (int p = 1; p <= pages; ++p) {
            const std::string n = std::to_string(p);
            out.push_back(Words(fixtures::ToolOutput("pdftotext -layout -f " + n + " -l " + n + " " + pdf + " -")));
        }
        return out;
    }
};

TEST_F(CopiesField, EachRecordPrintsAsManyLabelsAsItsFieldSays)
{
    // 25 + 0 + 1 + 10 + (empty) + 3 = 39 labels: two pages of 30 cells.
    WriteRecords({{"A", "25"}, {"B", "0"}, {"C", " 1 "}, {"D", "10"}, {"E", ""}, {"F", "3"}});
    // With the start label 28 only cells 28, 29 and 30 of the first page are left, so three A go
    // there; the second page takes 22 A, C and 7 D, which makes 30, and the last 3 D and 3 F. The
    // filter leaves 1 + 10 + 3 = 14 labels on one page.
    const struct {
        std::vector<std::string> options;
        std::vector<std::vector<std::string>> pages;
        const char* why;
    } cases[] = {
        {{"--copies-field", "Copies"},
         {Join({Times("A", 25), {"C"}, Times("D", 4)}), Join({Times("D", 6), Times("F", 3)})},
         "the labels fill the pages one after another; 0 and empty give none, blanks around a number do not count"},
        {{"--copies-field", "2"},
         {Join({Times("A", 25), {"C"}, Times("D", 4)}), Join({Times("D", 6), Times("F", 3)})},
         "the field by its number"},
        {{"--copies-field", "Copies", "--start-label", "28"},
         {Times("A", 3), Join({Times("A", 22), {"C"}, Times("D", 7)}), Join({Times("D", 3), Times("F", 3)})},
         "the start label counts labels, not records"},
        {{"--copies-field", "Copies", "--from", "2"}, {Join({Times("D", 6), Times("F", 3)})},
         "the page range counts the labels' pages"},
        {{"--copies-field", "Copies", "--filter", "Name", "!=", "A"}, {Join({{"C"}, Times("D", 10), Times("F", 3)})},
         "a record the filter leaves out has none of its labels"},
    };
    for (const auto& c : cases) {
        const auto r = Print(c.options);
        // Ends the test at once, since after a failed run PageWords could read the out.pdf of the
        // case before.
        ASSERT_EQ(r.status, 0) << r.err << c.why;
        // A count of 0, an empty one and one with blanks around it must pass without any notice.
        EXPECT_EQ(r.err, "") << c.why;
        EXPECT_EQ(PageWords(), c.pages) << c.why;
    }
}

TEST_F(CopiesField, ARecordWhoseCopiesAreNoWholeNumberIsSkippedAndNamed)
{
    // Only A and E have a usable count, so the page reads A, A, E. The value 10000 is a whole
    // number and is refused all the same.
    WriteRecords({{"A", "2"}, {"B", "1.5"}, {"C", "x"}, {"D", "-1"}, {"E", "1"}, {"F", "10000"}});
    const auto r = Print({"--copies-field", "Copies"});
    // Skipped records do not make the run fail; they show on stderr only.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PageWords(), (std::vector<std::vector<std::string>>{{"A", "A", "E"}}));
    // The messages count records from 0: B, the second row, is record 1 and F is record 5.
    for (const char* named : {"record 1: copies \"1.5\"", "record 2: copies \"x\"", "record 3: copies \"-1\"",
                              "record 5: copies \"10000\""}) {
        EXPECT_NE(r.err.find(std::string("tabulon: ") + named), std::string::npos) << r.err;
    }
    // A and E, records 0 and 4, were printed and must not be named.
    EXPECT_EQ(r.err.find("record 0"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("record 4"), std::string::npos) << r.err;
}

TEST_F(CopiesField, PageCountsFollowTheLabels)
{
    WriteRecords({{"A", "31"}, {"B", "30"}});
    // 61 labels on three pages: --to 3 is fine, --to 4 lies past the last page.
    EXPECT_EQ(Print({"--copies-field", "Copies", "--to", "3"}).status, 0);
    // Reads the file of the run with --to 3, before the next run is given the same output path.
    EXPECT_EQ(PageWords().size(), 3u);
    const auto past = Print({"--copies-field", "Copies", "--to", "4"});
    EXPECT_EQ(past.status, 2);
    EXPECT_NE(past.err.find("the labels fill 3 pages"), std::string::npos) << past.err;

    const std::string png = Path("page.png");
    // render has to count pages as print does: page 4 is one past the last and gets the same
    // status and message.
    const auto render = fixtures::RunProgram(TABULON_EXE, {"render", Path("LABELS.LOF"), "-o", png, "--dpi", "20",
                                                           "--copies-field", "Copies", "--page", "4"});
    EXPECT_EQ(render.status, 2);
    EXPECT_NE(render.err.find("the labels fill 3 pages"), std::string::npos) << render.err;
}

TEST_F(CopiesField, AFieldTheLayoutDoesNotHaveIsBadUsage)
{
    // One valid record is enough, since each case must be refused for its options and not for the
    // data.
    WriteRecords({{"A", "1"}});
    // The layout file holds only the name field, but the fields meant here are those of the
    // records: 3 is one past the last of them. A --duplicate of 0 is refused as well, so giving
    // the option is what counts, not its value.
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"--copies-field", "Count"}, "--copies-field: the layout has no field \"Count\""},
        {{"--copies-field", "3"}, "--copies-field: the layout has no field \"3\""},
        {{"--copies-field", "Copies", "--duplicate", "0"}, "--copies-field and --duplicate do not go together"},
    };
    for (const auto& c : cases) {
        const auto r = Print(c.options);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace tabulon
