// Solid rectangles on a PDF keep the painter's pen and brush between them; every colour
// must still come out where it was asked for, whatever was drawn in between.
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "support/run_program.h"
#include "qt/surface/qt_surface.h"

namespace tabulon {
namespace {

TEST(QtSurfacePdfFill, EachRectangleKeepsItsOwnColour)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("fills.pdf").toStdString();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(100);
        writer.setPageSize(QPageSize(QSizeF(4, 1), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QtSurface s(writer);
        ASSERT_TRUE(s.IsActive());
        // Bars of one colour in a row, then a change of colour, a framed rectangle, a line
        // and text between fills.
        s.SetPen({PenStyle::Solid, 1, RGB(0, 0, 255)});
        s.SetBrush({BrushKind::Solid, RGB(0, 0, 255)});
        s.Rectangle(10, 10, 30, 90);
        s.Rectangle(40, 10, 60, 90);
        s.SetPen({PenStyle::Solid, 1, RGB(255, 0, 0)});
        s.SetBrush({BrushKind::Solid, RGB(255, 0, 0)});
        s.Rectangle(70, 10, 90, 90);
        s.SetPen({PenStyle::Solid, 1, RGB(0, 0, 0)});
        s.SetBrush(kHollowBrush);
        s.Ellipse(100, 10, 180, 90);
        s.MoveTo(190, 50);
        s.LineTo(230, 50);
        s.SetBrush({BrushKind::Solid, RGB(0, 160, 0)});
        s.SetPen({PenStyle::Solid, 1, RGB(0, 160, 0)});
        s.Rectangle(240, 10, 260, 90);
        s.SetBkMode(BackgroundMode::Transparent);
        s.TextOut(270, 20, "x");
        s.FillRect({300, 10, 320, 90}, {BrushKind::Solid, RGB(0, 0, 255)});
        s.SetPen(kNullPen);
        s.Rectangle(330, 10, 350, 90);  // the green brush, no outline
    }
    const fixtures::RunResult run = fixtures::RunProgram("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf,
                                             dir.filePath("fills").toStdString()});
    ASSERT_EQ(run.status, 0) << "pdftoppm";
    const QImage page(dir.filePath("fills.png"));
    ASSERT_EQ(page.size(), QSize(400, 100));
    const struct {
        int x;
        QRgb colour;
    } cases[] = {
        {20, 0x0000FF}, {50, 0x0000FF}, {80, 0xFF0000}, {140, 0xFFFFFF},  // inside the ellipse
        {250, 0x00A000}, {310, 0x0000FF}, {340, 0x00A000}, {35, 0xFFFFFF}, {95, 0xFFFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(RgbAt(page, c.x, 50), c.colour) << "x = " << c.x;
    // The ellipse's outline and the line are black.
    EXPECT_EQ(RgbAt(page, 210, 50), kBlackRgb);
    EXPECT_EQ(RgbAt(page, 100, 50), kBlackRgb);
}

} // namespace
} // namespace tabulon
