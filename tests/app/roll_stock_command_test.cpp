// A roll of labels (a continuous stock): each label is a page of its own size, in a PDF and
// through a real CUPS queue (the cups-pdf queue of scripts/cups-queue.sh), read back with
// poppler.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/cups_pdf_queue.h"
#include "support/database_test_files.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

namespace db = testing_db;

const std::vector<db::FieldSpec> kFields = {{13, "Name"}};

// Stock 0 a sheet, 1 a 4 x 6 inch roll with 1/8 inch between labels, 2 a tape of 2.625 x 1
// inch labels without gaps.
const char* kStocks =
    "D  1  2.625  1.000   3  10  0.125  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Sheet\r\n"
    "D 50  4.000  6.000   1   1  0.000 -1.000  0.000  0.125  0.000  0.000  0.000  0.000 Shipping roll\r\n"
    "D 51  2.625  1.000   1   1  0.000 -1.000  0.000  0.000  0.000  0.000  0.000  0.000 Address tape\r\n";

class RollStock : public ::testing::Test {
protected:
    db::TempDir dir;
    std::string Path(const std::string& name) const { return dir / name; }

    RollStock()
    {
        ScriptedUi ui;
        TProgramState state(ui);
        fixtures::AddNameField(state.Document);
        db::WriteBytes(Path("R.LOF"), SerializeLayout(state.Settings, state.Document));
        const std::vector<std::vector<std::string>> rows{{"R0"}, {"R1"}, {"R2"}};
        const db::Bytes records = db::RecordFileBytes(kFields, rows);
        db::WriteBytes(Path("R.LBG"), db::LbgBytes({.fields = kFields, .recordCount = 3,
                                                    .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path("R.LDB"), records);
        std::ofstream(Path("STOCKS.DAT"), std::ios::binary) << kStocks;
    }

    fixtures::RunResult Print(std::vector<std::string> options)
    {
        std::vector<std::string> args{"print", Path("R.LOF"), "--stocks", Path("STOCKS.DAT")};
        args.insert(args.end(), options.begin(), options.end());
        return fixtures::RunProgram(TABULON_EXE, args);
    }

    static std::string Info(const std::string& pdf) { return fixtures::ToolOutput("pdfinfo " + fixtures::ShellQuoted(pdf)); }
    static std::string Text(const std::string& pdf, int page)
    {
        const std::string n = std::to_string(page);
        std::string t = fixtures::ToolOutput("pdftotext -f " + n + " -l " + n + " " + fixtures::ShellQuoted(pdf) + " -");
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '\n' || c == '\f' || c == ' '; }), t.end());
        return t;
    }
};

TEST_F(RollStock, EachLabelIsAPageOfItsOwnSizeInThePdf)
{
    const struct {
        const char* stock;
        const char* pages;
        const char* size;
    } cases[] = {
        {"0", "Pages:           1\n", "612 x 792 pts (letter)"},
        {"1", "Pages:           3\n", "288 x 441 pts"},  // 4 x 6 1/8 inches
        {"2", "Pages:           3\n", "189 x 72 pts"},   // 2.625 x 1 inches
    };
    for (const auto& c : cases) {
        const auto r = Print({"--stock", c.stock, "-o", Path("roll.pdf")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string info = Info(Path("roll.pdf"));
        EXPECT_NE(info.find(c.pages), std::string::npos) << c.stock << "\n" << info;
        EXPECT_NE(info.find("Page size:       " + std::string(c.size)), std::string::npos) << c.stock << "\n" << info;
    }
    // One record a page, in order.
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(Text(Path("roll.pdf"), p), "R" + std::to_string(p - 1));

    // The roll gives the page: a paper beside it is refused; so is a start label past the one.
    const auto paper = Print({"--stock", "1", "-o", Path("x.pdf"), "--paper", "letter"});
    EXPECT_EQ(paper.status, 2);
    EXPECT_NE(paper.err.find("--paper: stock 1 is a roll, whose pages are its labels"), std::string::npos) << paper.err;
    EXPECT_EQ(Print({"--stock", "1", "-o", Path("x.pdf"), "--start-label", "2"}).status, 2);
}

// The files cups-pdf has written so far.
std::set<QString> PrintedFiles()
{
    const QStringList names = fixtures::CupsPdfOutput().entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return {names.begin(), names.end()};
}

TEST_F(RollStock, ARollPrintsThroughCupsOnPagesOfTheLabelsSize)
{
    if (!fixtures::HasCupsPdfQueue()) GTEST_SKIP() << "no Tabulon_PDF queue (scripts/cups-queue.sh)";
    const struct {
        const char* stock;
        double width, height;  // points
    } cases[] = {{"1", 288, 441}, {"2", 189, 72}};  // 4 x 6 1/8 inches; a tape wider than high
    for (const auto& c : cases) {
        const std::set<QString> before = PrintedFiles();
        const auto r = Print({"--stock", c.stock, "--printer", fixtures::kCupsPdfQueue.toStdString()});
        ASSERT_EQ(r.status, 0) << r.err;

        QString printed;
        QElapsedTimer clock;
        clock.start();
        while (printed.isEmpty() && clock.elapsed() < 60000) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), fixtures::kCupsPdfQueue});
            lpstat.waitForFinished();
            if (lpstat.readAllStandardOutput().trimmed().isEmpty()) {
                for (const QString& name : PrintedFiles()) {
                    if (!before.count(name)) printed = fixtures::CupsPdfOutput().filePath(name);
                }
            }
            if (printed.isEmpty()) QThread::msleep(100);
        }
        ASSERT_FALSE(printed.isEmpty()) << "CUPS wrote no PDF";
        const std::string info = Info(printed.toStdString());
        EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
        // The job's pages are the label's (cups-pdf may round to a point).
        const size_t at = info.find("Page size:");
        ASSERT_NE(at, std::string::npos) << info;
        double w = 0, h = 0;
        std::istringstream(info.substr(at + 10)) >> w;
        std::istringstream(info.substr(info.find(" x ", at) + 3)) >> h;
        EXPECT_NEAR(w, c.width, 1) << info;
        EXPECT_NEAR(h, c.height, 1) << info;
        // Each page holds its label, upright: the field's text at 0.15 to 1.5 inch across and
        // 0.2 to 0.45 inch down, nothing in the label's lower right quarter.
        const std::string pgm = Path("cups-2");
        fixtures::ToolOutput("pdftoppm -r 100 -gray -f 2 -l 2 -singlefile " + fixtures::ShellQuoted(printed.toStdString()) +
                             " " + fixtures::ShellQuoted(pgm));
        const QImage page(QString::fromStdString(pgm + ".pgm"));
        ASSERT_FALSE(page.isNull());
        EXPECT_NEAR(page.width(), c.width / 72 * 100, 2);
        const auto dark = [&](int x0, int y0, int x1, int y1) {
            int n = 0;
            for (int y = y0; y < y1 && y < page.height(); ++y) {
                for (int x = x0; x < x1 && x < page.width(); ++x) n += qGray(page.pixel(x, y)) < 128;
            }
            return n;
        };
        EXPECT_GT(dark(10, 15, 155, 50), 20) << c.stock;
        EXPECT_EQ(dark(page.width() / 2, page.height() * 3 / 4, page.width(), page.height()), 0) << c.stock;
        QFile::remove(printed);
    }
}

} // namespace
} // namespace tabulon
