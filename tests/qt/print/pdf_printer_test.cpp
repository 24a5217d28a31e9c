/*
 * Prints small label documents through RunPrintJob into a PdfPrinter, then checks the PDF from
 * outside with the poppler command line tools, or checks what a failed job left on disk. The
 * fixture holds the program state, a temporary directory and the record source. A printing test
 * calls MakeRecords, changes paper or objects if it needs to, then calls Print, which builds a
 * printer for the state's page size and runs the job. Two tests do without the job and use
 * PdfPrinter directly.
 */
#include "qt/print/pdf_printer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/database_test_files.h"
#include "support/failing_file_system.h"
#include "core/model/view_mapping.h"
#include "core/model/label_object.h"
#include "core/model/object_kinds.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/print/paper_size.h"
#include "core/print/print_job.h"
#include "core/print/record_file_source.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"
#include "qt/support/image_probe.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

namespace db = testing_db;

// Splitting on whitespace drops the column padding of pdftotext's -layout output, its line ends
// and the form feeds between pages, so only the words and their order are left to compare.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A layout of one database field on the 30-up address sheet, with records "R0", "R1", ...
class PdfPrinting : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so records goes before dir removes the directory its
    // file lies in; ui stands first because state is constructed from it.
    ScriptedUi ui;
    TProgramState state{ui};
    QTemporaryDir dir;
    std::vector<db::FieldSpec> fields{{13, "Name"}};
    std::unique_ptr<TRecordFileSource> records;

    PdfPrinting()
    {
        TLabelDocument& d = state.Document;
        d.StyleList.push_back(StartupStyle());
        state.ActiveStock = DefaultLabelSpec();
        TDbFieldParams p;
        p.Name.SetText("Name");
        p.Length.SetText("12");
        p.Height.SetText("16");
        const auto block = WriteDbFieldParams(p);
        auto o = NewObject(okDBField, 150, 200, 1500, 450, uint32_t(block.size()), 1);
        o->Data.assign(block.begin(), block.end());
        d.Objects.Append(std::move(o));
        UsePaper(8.5, 11.0);
    }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // The size goes both into state, where Print takes the printer's page from, and into the
    // document's view. Changing paper through here keeps the two the same.
    void UsePaper(double w, double h)
    {
        state.PageWidth = w;
        state.PageHeight = h;
        ResetPageView(state.Document, w, h);
    }

    // Writes the rows to R.LDB and opens them with a layout that has to match those bytes: one
    // field, the record length computed from the same fields, and count rows. Print dereferences
    // records, so this must run first, even with a count of 0. A failing ASSERT leaves only this
    // helper, not the calling test.
    void MakeRecords(int count)
    {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < count; ++i) rows.push_back({"R" + std::to_string(i)});
        db::WriteBytes(Path("R.LDB"), db::RecordFileBytes(fields, rows));
        TDbLayout layout;
        layout.FieldCount = 1;
        layout.Fields[0].Length = fields[0].length;
        layout.RecordLength = uint16_t(db::RecordLengthOf(fields));
        layout.RecordCount = count;
        layout.FileBytes = count * layout.RecordLength;
        records = std::make_unique<TRecordFileSource>(layout);
        ASSERT_TRUE(records->Open(Path("R.LDB")));
    }

    // The printer lives only for this call, so its destructor has run before the test looks at the
    // file. Passing another FileSystem lets a test make the writes fail.
    TPrintResult Print(const std::string& pdf, const TPrintRequest& request = {},
                       FileSystem& files = DiskFileSystem())
    {
        PdfPrinter printer(pdf, state.PageWidth, state.PageHeight, files);
        return RunPrintJob(state, *records, printer, request);
    }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString())) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PdfPrinting, RecordsComeOutInLabelOrderOnePagePerPage)
{
    // With 30 cells a sheet, 65 records fill pages of 30, 30 and 5, hence the three pages expected
    // below.
    MakeRecords(65);
    const std::string pdf = Path("labels.pdf");
    const TPrintResult r = Print(pdf);
    ASSERT_EQ(r.Outcome, PrintOutcome::Printed) << r.Error;

    const fixtures::RunResult info = fixtures::RunProgram("pdfinfo", {pdf});
    ASSERT_TRUE(info.Started()) << "pdfinfo is not installed";
    EXPECT_NE(info.out.find("Pages:           3\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("612 x 792 pts (letter)"), std::string::npos) << info.out;

    // With the layout kept, each line of text is a row of labels, left to right.
    const fixtures::RunResult text = fixtures::RunProgram("pdftotext", {"-layout", pdf, "-"});
    std::vector<std::string> expected;
    for (int i = 0; i < 65; ++i) expected.push_back("R" + std::to_string(i));
    EXPECT_EQ(Words(text.out), expected);

    // Text stays text in an embedded font, and nothing is a picture.
    const fixtures::RunResult fonts = fixtures::RunProgram("pdffonts", {pdf});
    EXPECT_NE(fonts.out.find("LiberationSans"), std::string::npos) << fonts.out;
    const fixtures::RunResult images = fixtures::RunProgram("pdfimages", {"-list", pdf});
    // pdfimages -list prints two heading lines even when there are no images, and one more line
    // for each image, so two line ends mean none.
    EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << images.out;
}

TEST_F(PdfPrinting, CopiesAndRangesFollowTheRequest)
{
    MakeRecords(65);
    const std::string pdf = Path("copies.pdf");
    TPrintRequest request;
    request.FromPage = 2;
    request.ToPage = 3;
    request.Copies = 2;
    // Two pages times two copies make 4. Page 2 starts at record 30 and page 3 at record 60, so
    // R30, R60, R30, R60 shows the whole set repeated; R30, R30, R60, R60 would mean each page
    // repeated in place.
    ASSERT_EQ(Print(pdf, request).PagesPrinted, 4);
    // Pages 2, 3, 2, 3: the first label of each page.
    std::vector<std::string> firsts;
    for (int page = 1; page <= 4; ++page) {
        const fixtures::RunResult text = fixtures::RunProgram("pdftotext", {"-layout", "-f", std::to_string(page), "-l",
                                                   std::to_string(page), pdf, "-"});
        const auto words = Words(text.out);
        firsts.push_back(words.empty() ? "" : words.front());
    }
    EXPECT_EQ(firsts, (std::vector<std::string>{"R30", "R60", "R30", "R60"}));
}

TEST_F(PdfPrinting, PageSizeIsThePapers)
{
    MakeRecords(1);
    // At 72 points an inch, 8.5 x 14 inches are 612 x 1008 points and 4 x 6 inches are 288 x 432.
    const struct {
        PageSizeInches paper;
        std::string size;
    } cases[] = {
        {PaperSizeFromCode(5), "612 x 1008 pts"},
        // PDF pages come in whole points: 210 x 297 mm are 595.3 x 841.9 points.
        {PaperSizeFromCode(9), "595 x 842 pts (A4)"},
        {PaperSizeFromCode(11), "420 x 595 pts (A5)"},
        {{4, 6}, "288 x 432 pts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        UsePaper(c.paper.width, c.paper.height);
        const std::string pdf = Path("paper.pdf");
        ASSERT_EQ(Print(pdf).Outcome, PrintOutcome::Printed);
        const fixtures::RunResult info = fixtures::RunProgram("pdfinfo", {pdf});
        EXPECT_NE(info.out.find("Page size:       " + c.size), std::string::npos) << info.out;
    }
}

TEST_F(PdfPrinting, TheLayoutLandsOnEachCellAtItsRealSize)
{
    MakeRecords(0);
    // Only a black inch-by-half-inch rectangle at the page's corner: each cell gets one.
    TObjectStyle black = StartupStyle();
    black.FillColor = RGB(0, 0, 0);
    state.Document.StyleList = {black};
    state.Document.Objects.Clear();
    auto o = NewObject(okRectangle, 0, 0, 1000, 500, 4, kPointSize);
    state.Document.Objects.Append(std::move(o));
    const std::string pdf = Path("cells.pdf");
    ASSERT_EQ(Print(pdf).Outcome, PrintOutcome::Printed);

    // At 100 dpi the 8.5 x 11 inch page is 850 x 1100 pixels and the 1000 x 500 rectangle 100 x
    // 50. With -singlefile no page number is added to the name, which gives cells.png.
    const fixtures::RunResult raster = fixtures::RunProgram("pdftoppm", {"-r", "100", "-png", "-singlefile", "-gray", pdf,
                                                Path("cells")});
    ASSERT_EQ(raster.status, 0);
    const QImage page(QString::fromStdString(Path("cells.png")));
    ASSERT_EQ(page.size(), QSize(850, 1100));
    // Stock 0 at 100 dpi: cells from x = 18.8, 293.8, 568.8 and y = 50, 150, ...
    const struct {
        // The areas surround the first two cells of the top row and the last cell of the sheet:
        // third column, tenth row, its top at 50 + 9 x 100 = 950.
        QRect area;
        QRect ink;
    } cases[] = {
        {QRect(0, 0, 280, 140), QRect(19, 50, 100, 50)},
        {QRect(280, 0, 280, 140), QRect(294, 50, 100, 50)},
        {QRect(560, 940, 290, 160), QRect(569, 950, 100, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - cases));
        const QRect ink = DarkBounds(page, c.area);
        // Cell edges can fall between pixels, as 18.8 does, so the ink may start a pixel to either
        // side.
        EXPECT_NEAR(ink.left(), c.ink.left(), 1) << Picture(page, c.area);
        EXPECT_NEAR(ink.top(), c.ink.top(), 1);
        EXPECT_NEAR(ink.width(), c.ink.width(), 1);
        EXPECT_NEAR(ink.height(), c.ink.height(), 1);
    }
}

TEST_F(PdfPrinting, DevicePixelsAreTwelveHundredAnInchOfThePage)
{
    const struct {
        // The metrics follow the page in whole points: 595 / 72 x 1200 = 9916.7 gives 9917, and
        // 842 / 72 x 1200 = 14033.3 gives 14033. Taken straight from 210 mm the width would be
        // 9921.
        double width, height;
        int32_t w, h;
    } cases[] = {
        {8.5, 11, 10200, 13200},
        {210 / 25.4, 297 / 25.4, 9917, 14033},  // 595 x 842 points
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const PdfPrinter printer(Path("x.pdf"), c.width, c.height);
        const PrinterDeviceMetrics m = printer.Metrics();
        EXPECT_EQ(m.horzRes, c.w);
        EXPECT_EQ(m.vertRes, c.h);
        EXPECT_EQ(m.logPixelsX, 1200);
        EXPECT_EQ(m.logPixelsY, 1200);
    }
}

TEST_F(PdfPrinting, AnAbandonedJobLeavesTheOldFileAndNoTemporary)
{
    const std::string pdf = Path("old.pdf");
    std::ofstream(pdf) << "old";
    {
        PdfPrinter printer(pdf, 8.5, 11);
        ASSERT_TRUE(printer.BeginJob("Tabulon"));
        ASSERT_NE(printer.BeginPage(), nullptr);
        ASSERT_TRUE(printer.EndPage());
        printer.AbortJob();
    }
    {
        // A printer dropped in the middle of a job gives it up too.
        PdfPrinter printer(pdf, 8.5, 11);
        ASSERT_TRUE(printer.BeginJob("Tabulon"));
        // The page is still open when the block ends, so the destructor alone has to give up both
        // page and job.
        ASSERT_NE(printer.BeginPage(), nullptr);
    }
    std::ifstream in(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(Files(), (std::vector<std::string>{"old.pdf"}));
}

TEST_F(PdfPrinting, AFileThatCannotBeWrittenFailsTheJob)
{
    MakeRecords(3);
    const std::string pdf = Path("missing-directory/out.pdf");
    const TPrintResult r = Print(pdf);
    EXPECT_EQ(r.Outcome, PrintOutcome::PrinterFailed);
    EXPECT_NE(r.Error.find(pdf + ": the file cannot be written"), std::string::npos) << r.Error;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A disk that fills up at any point of the job: the PDF is either complete and the job
// printed, or the old file stays, no work file is left and the job fails with the disk's
// reason. Below one write chunk the whole file is in the last flush, where a file without
// its end was once renamed into place and reported printed.
TEST_F(PdfPrinting, AtEveryFillLevelThePdfIsCompleteOrTheOldFileStays)
{
    MakeRecords(65);
    const std::string pdf = Path("labels.pdf");
    ASSERT_EQ(Print(pdf).Outcome, PrintOutcome::Printed);
    // This print on the real disk measures the PDF. Later prints of the same state must come out
    // equally long, since size - 1 free bytes are expected to fail and size to be enough.
    const size_t size = std::filesystem::file_size(pdf);

    std::vector<size_t> levels = {0, 1, size - 1, size, size + 1};
    // Steps of a 29th of the file: 29000 bytes would give 1000, 2000 and so on up to 28000. The
    // PDF must have at least 29 bytes, or the step would be 0 and the loop would not end.
    for (size_t left = size / 29; left < size; left += size / 29) levels.push_back(left);
    for (const size_t left : levels) {
        SCOPED_TRACE(std::to_string(left) + " of " + std::to_string(size) + " bytes free");
        // Written anew for each level, because a print that succeeds replaces it.
        std::ofstream(pdf, std::ios::trunc) << "old";
        FailingFileSystem disk;
        disk.bytesLeft = left;
        const TPrintResult r = Print(pdf, {}, disk);
        EXPECT_FALSE(disk.WorkFileLeft());
        if (left >= size) {
            EXPECT_EQ(r.Outcome, PrintOutcome::Printed) << r.Error;
            const fixtures::RunResult info = fixtures::RunProgram("pdfinfo", {pdf});
            ASSERT_TRUE(info.Started()) << "pdfinfo is not installed";
            EXPECT_EQ(info.status, 0) << info.err;
            EXPECT_NE(info.out.find("Pages:           3\n"), std::string::npos) << info.out;
        } else {
            EXPECT_EQ(r.Outcome, PrintOutcome::PrinterFailed);
            EXPECT_EQ(r.Error, pdf + ": the file cannot be written (" + std::strerror(ENOSPC) + ").");
            std::ifstream in(pdf);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
        }
    }
}

} // namespace
} // namespace tabulon
