/*
 * Draws on a QtSurface that writes to a PDF, then runs the poppler command-line tools on the
 * finished file and checks what they report. In the tests that read a file back, the writer or
 * printer and the surface live in an inner block, because the PDF is complete only once they are
 * destroyed. The sample tests send DrawSample's output through CheckSample, which looks at text,
 * fonts, pictures and ink. The hatch tests rasterise at the writer's own resolution, so that one
 * device pixel is one image pixel and rows can be compared exactly.
 */
#include "qt/surface/qt_surface.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The embedded column of pdffonts for the font whose name contains face.
std::string Embedded(const std::string& pdffontsOutput, const std::string& face)
{
    // Returns the column of the first matching line only. A face that no line names gives
    // "missing", which a test can tell from a font that is listed with "no".
    std::istringstream in(pdffontsOutput);
    for (std::string line; std::getline(in, line);) {
        if (line.find(face) == std::string::npos) continue;
        const auto w = Words(line);  // name, type..., encoding, emb, sub, uni, object, generation
        // Counted from the end because the type may be one word or two. "CID TrueType" makes nine
        // words of a line, and index 9 - 5 = 4 is still the emb column. The size check also keeps
        // the subtraction from wrapping round on a short line.
        return w.size() >= 7 ? w[w.size() - 5] : "";
    }
    return "missing";
}

// With -singlefile, pdftoppm writes prefix.png without a page number, which is the name loaded
// here. Options passed by a caller replace "-gray", so the page then comes out in colour. A failed
// run is recorded but does not stop the test; if no file was written the image is null, and the
// caller's check of the size catches it.
QImage Rasterise(const std::string& pdf, int dpi, const std::string& prefix,
                 std::vector<std::string> options = {"-gray"})
{
    std::vector<std::string> args = {"-r", std::to_string(dpi), "-png", "-singlefile"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(pdf);
    args.push_back(prefix);
    const fixtures::RunResult run = fixtures::RunProgram("pdftoppm", args);
    EXPECT_TRUE(run.Started() && run.status == 0) << "pdftoppm";
    return QImage(QString::fromStdString(prefix + ".png"));
}

// A 1 × 0.5 inch rectangle at (0.2, 0.1) inch and a line of 0.1-inch (120 device pixels)
// text below it, on a 2 × 1 inch page.
void DrawSample(QtSurface& s)
{
    s.SetPen(kBlackPen);
    s.SetBrush(kBlackBrush);
    s.Rectangle(240, 120, 1440, 720);
    LogFont font;
    font.SetFace("Arial");
    // A negative height sets the em size rather than the height of the line, and CheckSample works
    // out the height of a capital from that em.
    font.Height = -120;
    font.Weight = 400;
    s.SetFont(font);
    s.SetBkMode(BackgroundMode::Transparent);
    // With baseline alignment the y of 1000 is the baseline itself, which CheckSample looks for at
    // row 250 of its 300-dpi image.
    s.SetTextAlign(kAlignLeft | kAlignBaseline);
    s.TextOut(240, 1000, "Tabulon HH 1200");
}

// Expects DrawSample's output on a 2 × 1 inch page at 1200 dpi. A failed ASSERT leaves only this
// helper, not the calling test.
void CheckSample(const std::string& pdf, const std::string& prefix)
{
    const fixtures::RunResult text = fixtures::RunProgram("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.Started()) << "pdftotext is not installed";
    EXPECT_NE(text.out.find("Tabulon HH 1200"), std::string::npos) << text.out;

    const fixtures::RunResult fonts = fixtures::RunProgram("pdffonts", {pdf});
    // The sample asks for Arial but the PDF is expected to hold Liberation Sans, so the test
    // depends on the system substituting that font.
    EXPECT_EQ(Embedded(fonts.out, "LiberationSans"), "yes") << fonts.out;

    // Vector output: pdfimages lists no pictures under its two heading lines.
    const fixtures::RunResult images = fixtures::RunProgram("pdfimages", {"-list", pdf});
    EXPECT_EQ(images.status, 0);
    EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << images.out;

    // At 300 dpi the rectangle is 300 × 150 pixels at (60, 30), and the text's capital H
    // 1409/2048 of 0.1 inch high.
    const QImage page = Rasterise(pdf, 300, prefix);
    ASSERT_EQ(page.size(), QSize(600, 300));
    // Row 200 separates the two inks: the rectangle ends at row 180, and the text, about 21 pixels
    // high, stands on the baseline at 250.
    const QRect rect = DarkBounds(page, QRect(0, 0, 600, 200));
    EXPECT_NEAR(rect.left(), 60, 1);
    EXPECT_NEAR(rect.top(), 30, 1);
    EXPECT_NEAR(rect.width(), 300, 1);
    EXPECT_NEAR(rect.height(), 150, 1);
    const QRect textInk = DarkBounds(page, QRect(0, 200, 600, 100));
    // QRect::bottom() is the last row inside, hence the + 1. The sample has no letter with a
    // descender, so its lowest ink marks the baseline.
    EXPECT_NEAR(textInk.bottom() + 1, 250, 1);  // the baseline at 1000/4
    EXPECT_NEAR(textInk.height(), 1409.0 / 2048 * 30, 1.5);
}

TEST(QtSurfacePdf, TextAndShapesAreVectorsAtTheirDeviceSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("sample.pdf").toStdString();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(2, 1), QPageSize::Inch));
        // Without margins the device origin is the corner of the page, which the expected
        // positions in CheckSample rely on.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface surface(writer);
        ASSERT_TRUE(surface.IsActive());
        DrawSample(surface);
    }
    CheckSample(pdf, dir.filePath("page").toStdString());
}

// Here the surface gets a painter that is already active instead of the device. The order of
// declaration matters: the surface goes first, then the painter, then the printer, and only then
// is the file read.
TEST(QtSurfacePdf, APrinterPaintsAlike)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("printed.pdf").toStdString();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setResolution(1200);
        printer.setPageSize(QPageSize(QSizeF(2, 1), QPageSize::Inch));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        QtSurface surface(painter);
        DrawSample(surface);
    }
    CheckSample(pdf, dir.filePath("page").toStdString());
}

// Hatch lines are strokes on the 8-pixel grid of a 300-dpi page, 1/37.5 inch, whatever the
// PDF's resolution, not a resampled picture: at 1200 dpi a cell is 32 pixels, a line 4 wide.
TEST(QtSurfacePdf, HatchLinesLieOnTheGridOfAThreeHundredDpiPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int dpi : {1200, 600, 300}) {
        SCOPED_TRACE(dpi);
        // At 1200 dpi pixel is 4, cell 32, and the square runs from 64 to 320; at 300 dpi they are
        // 1, 8, 16 and 80. Starting on a multiple of the cell puts a whole cell at the square's
        // edge.
        const int pixel = dpi / 300, cell = 8 * pixel;
        const int from = 2 * cell, to = 10 * cell;  // eight cells each way
        const std::string pdf = dir.filePath("hatch.pdf").toStdString();
        {
            QPdfWriter writer(QString::fromStdString(pdf));
            writer.setResolution(dpi);
            writer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Inch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QtSurface s(writer);
            s.SetBkColor(RGB(255, 0, 0));
            s.SetBkMode(BackgroundMode::Opaque);
            s.SetPen(kNullPen);
            s.SetBrush({BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Cross});
            s.Rectangle(from, from, to, to);
        }
        const int side = to + cell;
        // Crops the page to the square and one cell beyond it. Giving options also drops "-gray",
        // without which red could not be told from black and white by its channels.
        const QImage page = Rasterise(pdf, dpi, dir.filePath("hatch").toStdString(),
                                      {"-x", "0", "-y", "0", "-W", std::to_string(side), "-H", std::to_string(side)});
        ASSERT_EQ(page.size(), QSize(side, side));
        // Allows each channel to be off by less than 60, so slight blending still counts as the
        // colour.
        auto count = [&](QRect area, QRgb colour) {
            return CountPixels(page, area, [colour](QRgb c) {
                return std::abs(qRed(c) - qRed(colour)) < 60 && std::abs(qGreen(c) - qGreen(colour)) < 60 &&
                       std::abs(qBlue(c) - qBlue(colour)) < 60;
            });
        };
        const int width = to - from;
        int wrongRows = 0;
        for (int y = from; y < to; ++y) {
            // lines on the first `pixel` rows and columns of every cell; red between them
            const int dark = count(QRect(from, y, width, 1), kBlackRgb);
            const bool onLine = (y - from) % cell < pixel;
            // A row on a horizontal line is dark all across, give or take two pixels. Other rows
            // cross only the eight vertical lines: at 1200 dpi 32 dark pixels, and 256 - 32 = 224
            // red ones.
            const bool right = onLine ? dark >= width - 2
                                      : dark == 8 * pixel && count(QRect(from, y, width, 1), 0xFF0000) == width - 8 * pixel;
            // The counter moves only for a wrong row, so the first one is described and the rest
            // are just counted.
            if (!right && wrongRows++ == 0) ADD_FAILURE() << "row " << y << ": " << dark << " dark";
        }
        EXPECT_EQ(wrongRows, 0);
        EXPECT_EQ(count(QRect(0, 0, side, from), kWhiteRgb), side * from);
        // The row directly past the square is skipped, so ink blended over its lower edge does not
        // count as a fault.
        EXPECT_EQ(count(QRect(0, to + 1, side, side - to - 1), kWhiteRgb), side * (side - to - 1));
    }
}

// On a PDF the strokes' grid starts at the hatch origin: three hatch pixels in, the lines
// are three hatch pixels further on.
TEST(QtSurfacePdf, HatchLinesStartAtTheHatchOrigin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int dpi = 600, pixel = dpi / 300, cell = 8 * pixel;
    // Here pixel is 2, cell 16 and shift 6, so lines are due at rows 38 and 39, 54 and 55, and so
    // on to 87. The square starts below the shift, which keeps y - shift from going negative in
    // the remainder.
    const int from = 2 * cell, to = 6 * cell, shift = 3 * pixel;
    const std::string pdf = dir.filePath("origin.pdf").toStdString();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface s(writer);
        s.SetBkColor(RGB(255, 0, 0));
        s.SetBkMode(BackgroundMode::Opaque);
        s.SetPen(kNullPen);
        s.SetBrush({BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Horizontal});
        s.SetHatchOrigin(shift, shift);
        s.Rectangle(from, from, to, to);
    }
    const int side = to + cell;
    const QImage page = Rasterise(pdf, dpi, dir.filePath("origin").toStdString(),
                                  {"-x", "0", "-y", "0", "-W", std::to_string(side), "-H", std::to_string(side)});
    ASSERT_EQ(page.size(), QSize(side, side));
    int wrongRows = 0;
    for (int y = from; y < to; ++y) {
        // The red channel alone is enough: it is low in black, and full in both the red background
        // and white.
        const int dark = CountPixels(page, QRect(from, y, to - from, 1), [](QRgb c) { return qRed(c) < 60; });
        const bool onLine = (y - shift) % cell < pixel;
        // The condition picks out wrong rows: a line row with more than two light pixels, or a row
        // between lines with any dark one.
        if ((onLine ? dark < to - from - 2 : dark != 0) && wrongRows++ == 0) ADD_FAILURE() << "row " << y << ": " << dark << " dark";
    }
    EXPECT_EQ(wrongRows, 0);
}

// The directory does not exist, so painting cannot begin. The check is an EXPECT so that the
// drawing calls still run; the test then needs them to return without harm.
TEST(QtSurfacePdf, AFileThatCannotBeWrittenLeavesTheSurfaceInactive)
{
    QPdfWriter writer(QStringLiteral("/nonexistent-directory/x.pdf"));
    QtSurface surface(writer);
    EXPECT_FALSE(surface.IsActive());
    DrawSample(surface);  // and drawing does nothing
}

} // namespace
} // namespace tabulon
