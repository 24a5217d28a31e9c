// tabulon print and tabulon render over a layout of one database field whose record file is
// built byte by byte here; the PDFs are read back with poppler, the PNGs with netpbm.
#include <gtest/gtest.h>

#include <locale.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/database_test_files.h"
#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/system_words.h"
#include "support/small_tmpfs.h"
#include "support/system_words.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;
namespace db = testing_db;
using fixtures::SystemWords;

// Both database files are built from this one list, so they agree on the field. The filter tests
// reach it as "Name" or as number 1.
const std::vector<db::FieldSpec> kFields = {{13, "Name"}};

// Splits at any run of white space, so column gaps, line ends and page breaks leave no trace: "R0
// R1\nR2" gives R0, R1, R2.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Both ends are included: Records(60, 64) gives the five words R60 to R64. With from above to the
// list is empty.
std::vector<std::string> Records(int from, int to, const std::string& prefix = "R")
{
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Pixels lie row by row with no padding, three bytes each. A default Picture has no pixels and a
// width of 0, which is also what ReadPng returns for data it does not accept.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // Dark pixels (every channel below half) in x0..x1-1, y0..y1-1.
    int Dark(int x0, int y0, int x1, int y1) const
    {
        // The right and bottom edges are cut to the picture, but x0 and y0 are used as given and
        // must not be negative. An empty picture counts 0, so a test that expects no ink has to
        // check the size first.
        int n = 0;
        for (int y = y0; y < y1 && y < height; ++y) {
            for (int x = x0; x < x1 && x < width; ++x) {
                // With a width of 850, pixel (19, 50) starts at 3 * (50 * 850 + 19) = 127557.
                const uint8_t* p = &rgb[size_t(3 * (y * width + x))];
                // The comparison adds 1 or 0. All three channels must be dark, so pure red (255,
                // 0, 0) does not count.
                n += p[0] < 128 && p[1] < 128 && p[2] < 128;
            }
        }
        return n;
    }
};

// A PNG decoded by netpbm into raw RGB.
Picture ReadPng(const std::string& png)
{
    // With stderr dropped, a failed conversion shows only as text that lacks the expected header,
    // which the check below turns into an empty Picture.
    const std::string ppm = fixtures::ToolOutput("pngtopnm " + fixtures::ShellQuoted(png) + " 2>/dev/null");
    Picture p;
    std::istringstream in(ppm);
    std::string magic;
    int maxval = 0;
    in >> magic >> p.width >> p.height >> maxval;
    // Exactly one white space character stands between the header and the pixels. Skipping white
    // space in general could swallow pixel bytes that happen to have the value of a blank or line
    // end.
    in.get();
    // P6 with a maximum of 255 means one byte for each of red, green and blue, which the size and
    // index arithmetic rely on. A grey PNG comes out of pngtopnm in another format and ends here.
    if (magic != "P6" || maxval != 255) return {};
    p.rgb.resize(size_t(3 * p.width * p.height));
    in.read(reinterpret_cast<char*>(p.rgb.data()), std::streamsize(p.rgb.size()));
    return p;
}

// googletest builds a new fixture for each test, so each starts with a layout and no database
// files. A test that wants records calls WriteRecords before it runs a command.
class PrintCommand : public ::testing::Test {
protected:
    db::TempDir dir;

    PrintCommand() { WriteLayout(); }

    std::string Path(const std::string& name) const { return dir / name; }

    // LABELS.LOF: one database field at (0.15, 0.2) .. (1.5, 0.45) inch of each label.
    void WriteLayout()
    {
        // The ui is declared before the state that is built on it, so it is destroyed after it.
        ScriptedUi ui;
        TProgramState state(ui);
        fixtures::AddNameField(state.Document);
        db::WriteBytes(Path("LABELS.LOF"), SerializeLayout(state.Settings, state.Document));
    }

    // Numbers the records from 0: WriteRecords(65) stores R0 to R64, so a record's text tells its
    // number.
    void WriteRecords(int count, const std::string& prefix = "R")
    {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < count; ++i) rows.push_back({prefix + std::to_string(i)});
        // The record bytes are built first because the .LBG file states their total size. Its
        // count and size have to match the .LDB file written after it.
        const db::Bytes records = db::RecordFileBytes(kFields, rows);
        db::WriteBytes(Path("LABELS.LBG"), db::LbgBytes({.fields = kFields,
                                                         .recordCount = count,
                                                         .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path("LABELS.LDB"), records);
    }

    // Sets no working directory, so the tests pass full paths made with Path.
    fixtures::RunResult Run(std::vector<std::string> args)
    {
        return fixtures::RunProgram(TABULON_EXE, args);
    }

    // Every call writes to the same out.pdf, so a test that loops over cases must read the result
    // before the next call.
    fixtures::RunResult Print(std::vector<std::string> options)
    {
        std::vector<std::string> args{"print", Path("LABELS.LOF"), "-o", Path("out.pdf")};
        args.insert(args.end(), options.begin(), options.end());
        return Run(args);
    }

    std::string Info(const std::string& pdf) { return fixtures::ToolOutput("pdfinfo " + fixtures::ShellQuoted(pdf)); }

    // The words of each page, read with the layout kept: rows of labels, left to right.
    std::vector<std::vector<std::string>> PageWords(const std::string& pdf)
    {
        const std::string info = Info(pdf);
        const size_t at = info.find("Pages:");
        // The 6 is the length of "Pages:", and stoi skips the blanks after it. When pdfinfo gives
        // no page count the result is an empty list, which fails a comparison instead of throwing.
        const int pages = at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
        std::vector<std::vector<std::string>> out;
        for (int p = 1; p <= pages; ++p) {
            const std::string n = std::to_string(p);
            // Asking for one page at a time, first and last page both n, keeps the words of
            // different pages apart. Pages count from 1, and the final "-" sends the text to
            // standard output.
            out.push_back(Words(fixtures::ToolOutput("pdftotext -layout -f " + n + " -l " + n + " " +
                                     fixtures::ShellQuoted(pdf) + " -")));
        }
        return out;
    }
};

TEST_F(PrintCommand, RecordsPrintInLabelOrderAndNothingElseIsWritten)
{
    WriteRecords(65);
    // Taken after the input files are written, so any later difference comes from the print
    // command.
    const auto before = dir.Snapshot();
    const auto r = Print({});
    ASSERT_EQ(r.status, 0) << r.err;
    // stderr is no terminal here, so there is no progress line either.
    EXPECT_EQ(r.err, "");
    // Letter is the paper used when no --paper is given: 8.5 by 11 inches at 72 points an inch.
    EXPECT_NE(Info(Path("out.pdf")).find("612 x 792 pts (letter)"), std::string::npos);
    // The stock in use has 30 labels a page, so 65 records fill 30, 30 and 5 cells.
    EXPECT_EQ(PageWords(Path("out.pdf")),
              (std::vector<std::vector<std::string>>{Records(0, 29), Records(30, 59), Records(60, 64)}));
    auto after = dir.Snapshot();
    // The PDF is the one change allowed. With it taken out, a work file left behind would still
    // show up in the comparison.
    after.erase("out.pdf");
    EXPECT_EQ(after, before);
}

TEST_F(PrintCommand, OptionsShapeThePages)
{
    WriteRecords(65);
    // One full page of 30 labels. With --duplicate 7 the third page is full as well, although only
    // records 60 to 64 would fall on it.
    const std::vector<std::string> r7(30, "R7");
    // With --start-label 5 the first page has 4 blank cells and 26 records, R0 to R25. The second
    // takes the next 30 and the third the last 9, so a shift on page 1 carries through all pages.
    const struct {
        std::vector<std::string> options;
        std::vector<std::vector<std::string>> pages;
    } cases[] = {
        // Cells 1-4 of page 1 stay blank; page 2 goes on where page 1 ended.
        {{"--start-label", "5"}, {Records(0, 25), Records(26, 55), Records(56, 64)}},
        // Collated copies of pages 2 and 3.
        {{"--from", "2", "--to", "3", "--copies", "2"},
         {Records(30, 59), Records(60, 64), Records(30, 59), Records(60, 64)}},
        {{"--from", "3"}, {Records(60, 64)}},
        {{"--to", "1"}, {Records(0, 29)}},
        // Every label shows record 7; the pages still follow the records.
        {{"--duplicate", "7"}, {r7, r7, r7}},
        {{"--from", "3", "--to", "3"}, {Records(60, 64)}},
    };
    for (const auto& c : cases) {
        const auto r = Print(c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(PageWords(Path("out.pdf")), c.pages) << c.options.front();
    }
}

TEST_F(PrintCommand, FilterPrintsOnlyMatchingRecords)
{
    WriteRecords(65);
    // A filter is three arguments: the field by name or by number from 1, an operator, and a
    // value. Pages are counted over the matches: without R0, 64 records remain, and the first page
    // holds R1 to R30.
    const struct {
        std::vector<std::string> options;
        std::vector<std::vector<std::string>> pages;
        const char* why;
    } cases[] = {
        {{"--filter", "Name", "=", "r7"}, {{"R7"}}, "equal ignores case"},
        // Texts compare as texts: R6 .. R9 and R60 .. R64 sort after R59; labels follow the file.
        {{"--filter", "1", ">", "R59"},
         {{"R6", "R7", "R8", "R9", "R60", "R61", "R62", "R63", "R64"}},
         "greater, the field by its number; matches fill the cells one after another"},
        {{"--filter", "Name", "<", "R1"}, {{"R0"}}, "less"},
        {{"--filter", "Name", "!=", "R0", "--to", "1"}, {Records(1, 30)}, "not equal, page 1"},
    };
    for (const auto& c : cases) {
        const auto r = Print(c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(PageWords(Path("out.pdf")), c.pages) << c.why;
    }
}

TEST_F(PrintCommand, FilterOnAnUnknownFieldIsBadUsage)
{
    WriteRecords(3);
    // In turn: a name the database lacks, a number past its single field, an operator that is not
    // known, and a filter cut short before its value.
    for (const auto& options : std::vector<std::vector<std::string>>{
             {"--filter", "City", "=", "x"}, {"--filter", "2", "=", "x"},
             {"--filter", "Name", "~", "x"}, {"--filter", "Name", "="}}) {
        SCOPED_TRACE(testing::PrintToString(options));
        const auto r = Print(options);
        // Status 2 stands for a wrong command line, status 1 for a command that was understood but
        // failed.
        EXPECT_EQ(r.status, 2) << options[1];
        EXPECT_NE(r.err.find("--filter"), std::string::npos) << r.err;
    }
}

TEST_F(PrintCommand, PaperSetsThePageSize)
{
    WriteRecords(3);
    // Sizes are in points, 72 to the inch: 8.5x5.5 gives 612 by 396. A4 is 210 by 297 mm, about
    // 595.28 by 841.89 points, and is expected as 595 by 842. Paper names are taken in either
    // case.
    const struct {
        std::string paper;
        std::string size;
    } cases[] = {
        {"letter", "612 x 792 pts (letter)"},
        {"LEGAL", "612 x 1008 pts"},
        {"a4", "595 x 842 pts (A4)"},
        {"a5", "420 x 595 pts (A5)"},
        {"4x6", "288 x 432 pts"},
        {"8.5x5.5", "612 x 396 pts"},
    };
    for (const auto& c : cases) {
        const auto r = Print({"--paper", c.paper});
        ASSERT_EQ(r.status, 0) << r.err;
        // The run of blanks is part of pdfinfo's own column layout, so it has to stay as it is for
        // the text to be found.
        EXPECT_NE(Info(Path("out.pdf")).find("Page size:       " + c.size), std::string::npos)
            << c.paper << "\n" << Info(Path("out.pdf"));
    }
}

TEST_F(PrintCommand, StocksComeFromTheStockFileGiven)
{
    WriteRecords(25);
    // Stock 1: 2 across, 5 down, so 10 labels a page.
    std::ofstream(Path("STOCKS.DAT"))
        << "D  1  2.625  1.000   3  10  0.125  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Thirty\n"
        << "D  2  4.000  2.000   2   5  0.125  0.000  0.188  0.000  0.500  0.156  0.000  0.000 Ten\n";
    // Stocks are picked by their place in the file, counted from 0, so 1 is the second line
    // although that line carries a 2. Had the first stock been used, with its 3 by 10 labels, all
    // 25 records would sit on one page.
    const auto r = Print({"--stocks", Path("STOCKS.DAT"), "--stock", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PageWords(Path("out.pdf")),
              (std::vector<std::vector<std::string>>{Records(0, 9), Records(10, 19), Records(20, 24)}));
}

TEST_F(PrintCommand, WithoutDatabaseFilesTheLabelsPrintEmptyAndNothingIsCreated)
{
    // WriteRecords is not called here, so only the layout exists. It still fills one page, and the
    // checks below make sure that looking for a database does not create one.
    const auto r = Print({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Info(Path("out.pdf")).find("Pages:           1\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("LABELS.LBG")));
    EXPECT_FALSE(fs::exists(Path("LABELS.LDB")));
}

TEST_F(PrintCommand, BadInputIsRefusedAndWritesNothing)
{
    WriteRecords(65);
    // A file that exists and can be opened but holds no layout, so the refusal has to come from
    // its content.
    db::WriteBytes(Path("NOT.LOF"), db::Bytes(300, 7));
    // Used as an output path below: printing over the database that the layout reads has to be
    // refused.
    const std::string ldb = Path("LABELS.LDB");
    const auto before = dir.Snapshot();
    // The limits follow from the setup: 30 cells a page rule out start label 31, records 0 to 64
    // rule out duplicate 65, and 65 labels make 3 pages, so page 4 is refused. A 27 by 27 inch
    // page at 1200 dpi would be 32400 by 32400, over a thousand million pixels against a limit of
    // 150 million.
    const struct {
        std::vector<std::string> args;
        // It is 1 where a file or a printer fails the command (missing stock file or layout,
        // invalid layout, missing output directory, unknown queue) and 2 where the arguments
        // themselves are refused.
        int status;
        std::string message;
    } cases[] = {
        {{"print"}, 2, "usage: tabulon print"},
        {{"print", Path("LABELS.LOF")}, 2, "usage: tabulon print"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--bogus"}, 2, "unknown option \"--bogus\""},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--stock", "999"}, 2, "--stock 999"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--stock", "-1"}, 2, "--stock needs"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--stocks", Path("NONE.DAT")}, 1, "NONE.DAT missing (" + SystemWords(ENOENT) + ")."},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--start-label", "31"}, 2, "--start-label 31"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--start-label", "0"}, 2, "--start-label needs"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--from", "3", "--to", "2"}, 2, "--from 3"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--from", "4"}, 2, "--from 4: the labels fill 3 pages"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--from", "4", "--to", "4"}, 2,
         "--from 4: the labels fill 3 pages"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--from", "2", "--to", "9"}, 2,
         "--to 9: the labels fill 3 pages"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--page", "4"}, 2, "--page 4: the labels fill 3 pages"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--page", "2147483647"}, 2,
         "--page 2147483647: the labels fill 3 pages"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--copies", "0"}, 2, "--copies needs"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--copies", "2x"}, 2, "--copies needs"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--duplicate", "65"}, 2, "--duplicate 65"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--paper", "b5"}, 2, "--paper takes"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--paper", "30x11"}, 2, "--paper takes"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--paper"}, 2, "--paper needs a value"},
        {{"print", Path("NONE.LOF"), "-o", Path("out.pdf")}, 1, "NONE.LOF: the file cannot be opened (" + SystemWords(ENOENT) + ")."},
        {{"print", Path("NOT.LOF"), "-o", Path("out.pdf")}, 1, "Not a valid object data file."},
        {{"print", Path("LABELS.LOF"), "-o", ldb}, 2, "would overwrite"},
        {{"print", Path("LABELS.LOF"), "-o", Path("no-dir/out.pdf")}, 1, "cannot be written"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--printer", "x"}, 2, "usage: tabulon print"},
        {{"print", Path("LABELS.LOF"), "--printer", "no such queue"}, 1, "there is no printer \"no such queue\""},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--offset", "3"}, 2, "--offset takes"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--offset", "51,0"}, 2, "--offset takes"},
        {{"print", Path("LABELS.LOF"), "-o", Path("out.pdf"), "--offset", "1,nan"}, 2, "--offset takes"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--copies", "2"}, 2, "unknown option"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--offset", "1,1"}, 2, "unknown option"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--dpi", "1200", "--paper", "27x27"}, 2, "150 million pixels"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--dpi", "2400"}, 2, "--dpi must be"},
        {{"render", Path("LABELS.LOF"), "-o", Path("out.png"), "--page", "0"}, 2, "--page needs"},
    };
    for (const auto& c : cases) {
        const auto r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.back() << "\n" << r.err;
        // The snapshot from before the loop serves all cases, so a file left by one case also
        // fails those after it. Comparing inside EXPECT_TRUE keeps both snapshots out of the
        // failure text.
        EXPECT_TRUE(dir.Snapshot() == before) << c.args.back();
    }
}

TEST_F(PrintCommand, TheOffsetMovesThePrintedPage)
{
    // A single record leaves one word on the page, so the first word found is the one to measure.
    WriteRecords(1);
    // Where the first label's word lies on the page, in points, as poppler reads it.
    auto firstWordBox = [&](const std::vector<std::string>& options) {
        const auto r = Print(options);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a lambda that returns one.
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string html = fixtures::ToolOutput("pdftotext -bbox " + fixtures::ShellQuoted(Path("out.pdf")) + " -");
        const size_t word = html.find("<word ");
        EXPECT_NE(word, std::string::npos) << html;
        double xMin = 0, yMin = 0;
        std::sscanf(html.c_str() + word, "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin);
        return std::pair{xMin, yMin};
    };
    // Only the difference between two runs is checked, so the test does not depend on where the
    // stock and the font put the word.
    const auto plain = firstWordBox({});
    // 25.4 mm is 72 points across; -12.7 mm is 36 points up.
    const auto moved = firstWordBox({"--offset", "25.4,-12.7"});
    EXPECT_NEAR(moved.first - plain.first, 72.0, 0.5);
    // The y values grow down the page, so a move up makes yMin smaller.
    EXPECT_NEAR(moved.second - plain.second, -36.0, 0.5);
}

TEST_F(PrintCommand, PrintersListsTheSystemQueues)
{
    // Whatever queues the machine has, the command succeeds and says nothing on stderr.
    const auto r = Run({"printers"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    // The command takes no arguments, so an extra word is bad usage whatever queues exist.
    EXPECT_EQ(Run({"printers", "extra"}).status, 2);
}

TEST_F(PrintCommand, RenderDrawsOneComposedPage)
{
    WriteRecords(65);
    const auto r = Run({"render", Path("LABELS.LOF"), "-o", Path("page.png"), "--page", "3",
                        "--dpi", "100"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Picture page = ReadPng(Path("page.png"));
    // 8.5 by 11 inches at 100 dpi. The cell positions below hold only at this size, so the test
    // stops here if it differs.
    ASSERT_EQ(page.width, 850);
    ASSERT_EQ(page.height, 1100);
    // Page 3 holds records 60-64: ink in the first five cells (rows 1 and 2), none after.
    // Cell corners at 100 dpi: x 19, 294, 569; rows from y = 50, 100 pixels apart.
    EXPECT_GT(page.Dark(19, 50, 281, 150), 20);
    // Cell 5, the middle one of row 2, holds R64, the last record. The bound of 20 dark pixels
    // asks for some ink without fixing the shape of the letters.
    EXPECT_GT(page.Dark(294, 150, 556, 250), 20);
    // Cell 6, right after the last record, has to be empty.
    EXPECT_EQ(page.Dark(569, 150, 831, 250), 0);
    // Row 3 starts at 50 + 2 * 100 = 250, so this covers the remaining rows and the bottom margin.
    EXPECT_EQ(page.Dark(0, 250, 850, 1100), 0);
}

TEST_F(PrintCommand, RenderLeavesTheCellsBeforeTheStartLabelBlank)
{
    WriteRecords(65);
    const auto r = Run({"render", Path("LABELS.LOF"), "-o", Path("page.png"), "--dpi", "100",
                        "--start-label", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Picture page = ReadPng(Path("page.png"));
    // The two checks for no ink would also pass on a picture that could not be read, whose width
    // is 0, so the size comes first.
    ASSERT_EQ(page.width, 850);
    // Reaches from the top edge to the end of row 1, so it covers the margin and cells 1 to 3 in
    // one count.
    EXPECT_EQ(page.Dark(0, 0, 850, 150), 0);        // row 1
    EXPECT_EQ(page.Dark(0, 150, 294, 250), 0);      // cell 4
    EXPECT_GT(page.Dark(294, 150, 556, 250), 20);   // cell 5: record 0
}

TEST_F(PrintCommand, RenderOfTheLayoutTakesThePaperAndNoRecord)
{
    // Records are there to be drawn, so the blank page shows that --layout leaves them out and not
    // that none were found.
    WriteRecords(3);
    const auto r = Run({"render", Path("LABELS.LOF"), "-o", Path("layout.png"), "--dpi", "100",
                        "--layout", "--paper", "4x6"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Picture page = ReadPng(Path("layout.png"));
    // 4 by 6 inches at 100 dpi. This also proves that the PNG was read, without which the count of
    // 0 below would mean nothing.
    ASSERT_EQ(page.width, 400);
    ASSERT_EQ(page.height, 600);
    // The layout alone: its database field prints the empty record.
    EXPECT_EQ(page.Dark(0, 0, 400, 600), 0);
}

// A real disk that is full at each level of a sweep: the command either exits 0 with a
// whole file, or exits 1 naming the disk's reason, with the old file in place and no
// work file left. A full disk cannot be had from /dev/full here, for the output goes to a
// work file beside it; a tmpfs of its own is one, and the seam's tests cover the rest.
TEST_F(PrintCommand, OnAFullDiskPrintAndRenderFailWithTheDisksReasonAndKeepTheOldFile)
{
    fixtures::SmallTmpfs disk(128 * 1024);
    // Whether a tmpfs can be mounted depends on the rights of the process, so its absence skips
    // the test rather than failing it.
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Why();
    WriteRecords(65);
    // Each option list ends in "-o" because the loop appends the output path, which lies on the
    // small disk while the inputs stay in the fixture's directory.
    const struct {
        const char* file;
        std::vector<std::string> options;
    } commands[] = {
        {"out.pdf", {"print", Path("LABELS.LOF"), "-o"}},
        {"out.png", {"render", Path("LABELS.LOF"), "--dpi", "60", "-o"}},
    };
    for (const auto& c : commands) {
        const std::string out = disk.File(c.file);
        std::vector<std::string> args = c.options;
        args.push_back(out);
        int written = 0, refused = 0;
        // Goes from an empty disk to one with all of its 128 KB taken, in 33 levels. Where the
        // output stops fitting depends on its size, so either result is accepted at each level.
        for (size_t filled = 0; filled <= 128; filled += 4) {
            SCOPED_TRACE(std::string(c.file) + ", " + std::to_string(filled) + " KB filled");
            disk.Fill(filled * 1024);
            // Written again at each level, because a run that succeeded has replaced it. The three
            // bytes are how a failed run is shown to have kept the old file.
            db::WriteBytes(out, {'o', 'l', 'd'});
            const auto r = Run(args);
            // Holds after success and failure alike: a work file left beside the output would
            // appear as a second name.
            EXPECT_EQ(disk.Files(), std::vector<std::string>{c.file});
            if (r.status == 0) {
                ++written;
                // Comparing with a std::string compares the characters; c.file is a plain pointer,
                // and == between two of those would compare addresses.
                if (c.file == std::string("out.pdf")) {
                    EXPECT_NE(Info(out).find("Pages:           3\n"), std::string::npos);
                } else {
                    // 8.5 inches at 60 dpi make 510 pixels. A PNG that netpbm cannot convert would
                    // give a width of 0.
                    EXPECT_EQ(ReadPng(out).width, 510);
                }
            } else {
                ++refused;
                EXPECT_EQ(r.status, 1);
                // The whole of stderr is compared, so the message has to be the only line and has
                // to carry the system's words for ENOSPC.
                EXPECT_EQ(r.err, "tabulon: " + out + ": the file cannot be written (" + fixtures::SystemWords(ENOSPC) + ").\n");
                // The result is compared as an optional, so a file that is gone fails here just as
                // a changed one does.
                EXPECT_EQ(db::ReadBytes(out), std::optional<db::Bytes>(db::Bytes{'o', 'l', 'd'}));
            }
        }
        // Both outcomes must have come up for each command. If the disk were too large or too
        // small for the output, one branch above would never run and the test would prove only
        // half.
        EXPECT_GT(written, 0) << c.file;
        EXPECT_GT(refused, 0) << c.file;
        // Frees the disk for the next command, whose check expects its own output to be the only
        // file there.
        fs::remove(out);
    }
}

} // namespace
} // namespace tabulon
