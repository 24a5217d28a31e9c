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
    std::istringstream in(pdffontsOutput);
    for (std::string line; std::getline(in, line);) {
        if (line.find(face) == std::string::npos) continue;
        const auto w = Words(line);  // name, type..., encoding, emb, sub, uni, object, generation
        return w.size() >= 7 ? w[w.size() - 5] : "";
    }
    return "missing";
}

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
    font.Height = -120;
    font.Weight = 400;
    s.SetFont(font);
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextAlign(kAlignLeft | kAlignBaseline);
    s.TextOut(240, 1000, "Tabulon HH 1200");
}

void CheckSample(const std::string& pdf, const std::string& prefix)
{
    const fixtures::RunResult text = fixtures::RunProgram("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.Started()) << "pdftotext is not installed";
    EXPECT_NE(text.out.find("Tabulon HH 1200"), std::string::npos) << text.out;

    const fixtures::RunResult fonts = fixtures::RunProgram("pdffonts", {pdf});
    EXPECT_EQ(Embedded(fonts.out, "LiberationSans"), "yes") << fonts.out;

    // Vector output: pdfimages lists no pictures under its two heading lines.
    const fixtures::RunResult images = fixtures::RunProgram("pdfimages", {"-list", pdf});
    EXPECT_EQ(images.status, 0);
    EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2) << images.out;

    // At 300 dpi the rectangle is 300 × 150 pixels at (60, 30), and the text's capital H
    // 1409/2048 of 0.1 inch high.
    const QImage page = Rasterise(pdf, 300, prefix);
    ASSERT_EQ(page.size(), QSize(600, 300));
    const QRect rect = DarkBounds(page, QRect(0, 0, 600, 200));
    EXPECT_NEAR(rect.left(), 60, 1);
    EXPECT_NEAR(rect.top(), 30, 1);
    EXPECT_NEAR(rect.width(), 300, 1);
    EXPECT_NEAR(rect.height(), 150, 1);
    const QRect textInk = DarkBounds(page, QRect(0, 200, 600, 100));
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
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface surface(writer);
        ASSERT_TRUE(surface.IsActive());
        DrawSample(surface);
    }
    CheckSample(pdf, dir.filePath("page").toStdString());
}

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

// Hatch lines are strokes on the device's 8-pixel grid, not a resampled picture.
TEST(QtSurfacePdf, HatchLinesLieOnTheDeviceGrid)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("hatch.pdf").toStdString();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface s(writer);
        s.SetBkColor(RGB(255, 0, 0));
        s.SetBkMode(BackgroundMode::Opaque);
        s.SetPen(kNullPen);
        s.SetBrush({BrushKind::Hatched, RGB(0, 0, 0), HatchPattern::Cross});
        s.Rectangle(16, 16, 80, 80);
    }
    const QImage page = Rasterise(pdf, 1200, dir.filePath("hatch").toStdString(), {"-x", "0", "-y", "0", "-W", "100", "-H", "100"});
    ASSERT_EQ(page.size(), QSize(100, 100));
    auto count = [&](QRect area, QRgb colour) {
        return CountPixels(page, area, [colour](QRgb c) {
            return std::abs(qRed(c) - qRed(colour)) < 60 && std::abs(qGreen(c) - qGreen(colour)) < 60 &&
                   std::abs(qBlue(c) - qBlue(colour)) < 60;
        });
    };
    for (int y = 16; y < 80; ++y) {
        // lines on rows and columns 16, 24, ... 72; red between them
        const int dark = count(QRect(16, y, 64, 1), kBlackRgb);
        if (y % 8 == 0) {
            EXPECT_GE(dark, 62) << "row " << y;
        } else {
            EXPECT_EQ(dark, 8) << "row " << y;
            EXPECT_EQ(count(QRect(16, y, 64, 1), 0xFF0000), 56) << "row " << y;
        }
    }
    EXPECT_EQ(count(QRect(0, 0, 100, 16), kWhiteRgb), 1600);
    EXPECT_EQ(count(QRect(0, 81, 100, 19), kWhiteRgb), 1900);
}

TEST(QtSurfacePdf, AFileThatCannotBeWrittenLeavesTheSurfaceInactive)
{
    QPdfWriter writer(QStringLiteral("/nonexistent-directory/x.pdf"));
    QtSurface surface(writer);
    EXPECT_FALSE(surface.IsActive());
    DrawSample(surface);  // and drawing does nothing
}

} // namespace
} // namespace tabulon
