// A page drawn band by band is the page drawn whole, pixel for pixel, wherever the bands cut
// its objects: shapes and outlines, hatches on their absolute grid, dashed lines, curves,
// texts (and the pictures the surface keeps of lines drawn again), bar codes and a picture
// stretched across many bands; a sheet of labels, each clipped to its cell, too.
#include "qt/surface/banded_image.h"

#include <algorithm>
#include <string>

#include <QImage>
#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/print/layout_picture.h"
#include "core/print/page_composition.h"
#include "core/print/record_source.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/picture/qt_image_library.h"
#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"
#include "support/busy_layout.h"
#include "support/no_records.h"

namespace tabulon {
namespace {

using namespace fixtures;

// The page drawn by draw in bands of bandRows rows, the rows gathered into one image.
QImage DrawnInBands(int width, int height, double dpi, int bandRows, const BandedImage::DrawPage& draw)
{
    BandedImage page(width, height, dpi);
    EXPECT_FALSE(page.IsNull());
    QImage gathered(width, height, QImage::Format_RGB32);
    int y = 0;
    const bool done = page.Draw(bandRows, draw, [&](const QRgb* row) {
        if (y >= height) return false;
        std::copy_n(row, width, reinterpret_cast<QRgb*>(gathered.scanLine(y++)));
        return true;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(y, height) << "every row once";
    return gathered;
}

QImage DrawnWhole(int width, int height, double dpi, const BandedImage::DrawPage& draw)
{
    ImageSurface page(width, height, dpi);
    draw(page.surface);
    page.surface.End();
    return page.image;
}

// The first row where two pictures differ, for the failure message; -1 when none does.
int FirstDifferentRow(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (!std::equal(ra, ra + a.width(), rb)) return y;
    }
    return -1;
}

class BandedImageTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    TProgramState state{ui};
    QtImageLibrary library;
    std::string picture = std::string(TABULON_FIXTURES_DIR) + "/pictures/colour24_convert.png";

    void SetUp() override
    {
        state.Pictures.Installed = &library;
        state.Pictures.ImageError = [](int32_t code, const std::string& path) {
            ADD_FAILURE() << path << ": image error " << code;
        };
    }
};

TEST_F(BandedImageTest, TheLayoutDrawnInBandsOfAnyHeightIsTheLayoutDrawnWhole)
{
    FillBusyLayout(state.Document, picture);
    // One job: the picture is decoded once for all the passes.
    PictureJob job(state.Pictures);
    for (const double dpi : {50.0, 96.0}) {
        const TPictureSize size = LayoutPictureSize(state, dpi);
        const auto draw = [&](QtSurface& surface) { DrawLayoutPicture(surface, state, dpi, nullptr); };
        const QImage whole = DrawnWhole(size.Width, size.Height, dpi, draw);
        ASSERT_GT(CountPixels(whole, whole.rect(), [](QRgb p) { return (p & 0xFFFFFF) != kWhiteRgb; }),
                  size.Width * size.Height / 20)
            << "the layout has ink";
        // Bands of one row, of a few (prime, so their edges fall everywhere), of whole pages
        // of memory, and one band for the whole page.
        for (const int rows : {1, 3, 7, 29, 101, 256, size.Height}) {
            SCOPED_TRACE("dpi " + std::to_string(dpi) + ", bands of " + std::to_string(rows) + " rows");
            if (dpi > 50 && rows == 1) continue;  // a thousand passes say no more than 550
            const QImage banded = DrawnInBands(size.Width, size.Height, dpi, rows, draw);
            EXPECT_EQ(FirstDifferentRow(banded, whole), -1);
        }
    }
}

TEST_F(BandedImageTest, ASheetOfLabelsDrawnInBandsIsTheSheetDrawnWhole)
{
    TLabelDocument& d = state.Document;
    // A label of 2.625 x 1 inch: static lines that come back on every label (the surface
    // keeps pictures of them), a serial number, a bar code, hatches and a shape that the
    // cell's edge cuts.
    AddText(d, {150, 300, 150, 300}, "Tabulon Labels", BusyTextStyle("Times New Roman", -30, RGB(200, 0, 0), 700));
    AddText(d, {150, 520, 150, 520}, "12 Analytical Row", BusyTextStyle("Arial", -18, RGB(0, 0, 0)));
    AddText(d, {150, 700, 150, 700}, "gypsy quays", BusyTextStyle("Courier New", -20, RGB(0, 0, 160), 400, 1));
    TSerialTextParams serial;
    serial.Start.SetText("1");
    serial.Length.SetText("3");
    serial.Increment.SetText("1");
    serial.PadZero = 1;
    AddBlock(d, okSerialText, {1900, 300, 1900, 300}, WriteSerialTextParams(serial), BusyTextStyle("Arial", -24, 0));
    TBarCodeParams code;
    code.Data.SetText("42");
    code.Code39 = 1;
    code.PrintDigits = 1;
    code.XScale.SetText("1");
    code.YScale.SetText("0.4");
    code.Ratio.SetText("2.5");
    AddBlock(d, okBarCode, {1500, 450, 2500, 900}, WriteBarCodeParams(code), BusyTextStyle("Arial", -14, 0));
    AddRectangle(d, 50, 50, 1400, 180, BusyStyle(1, 0, RGB(0, 0, 0), RGB(0, 0, 0), 6, kBackOpaque));
    AddPoints(d, okEllipse, {{2100, 600}, {3200, 1300}}, BusyStyle(3, 0, RGB(0, 90, 0), RGB(0, 0, 0), 2, kBackTransparent));
    AddPoints(d, okLine, {{0, 950}, {2700, 800}}, BusyStyle(1, 1, RGB(128, 0, 0), NoFill));

    TLabelSpec& stock = state.ActiveStock;
    stock.Width = 2.625;
    stock.Height = 1;
    stock.HorzSpacing = 0.125;
    stock.TopMargin = 0.5;
    stock.LeftMargin = 0.188;
    stock.FrameCurve = 0.1;
    stock.Rows = 10;
    stock.Columns = 3;
    ResetPageView(d, state.PageWidth, state.PageHeight);
    fixtures::NoRecords records;
    for (const double dpi : {50.0, 120.0}) {
        const TPictureSize size = LayoutPictureSize(state, dpi);
        const auto draw = [&](QtSurface& surface) {
            TComposeOptions compose;
            compose.StartLabel = 2;
            ComposePage(state, records, surface, RealRect{0, 0, double(size.Width), double(size.Height)}, 1, compose);
        };
        const QImage whole = DrawnWhole(size.Width, size.Height, dpi, draw);
        ASSERT_GT(CountPixels(whole, whole.rect(), [](QRgb p) { return (p & 0xFFFFFF) != kWhiteRgb; }),
                  size.Width * size.Height / 20)
            << "the labels have ink";
        for (const int rows : {2, 13, 64, 256}) {
            SCOPED_TRACE("dpi " + std::to_string(dpi) + ", bands of " + std::to_string(rows) + " rows");
            EXPECT_EQ(FirstDifferentRow(DrawnInBands(size.Width, size.Height, dpi, rows, draw), whole), -1);
        }
    }
}

TEST(BandedImage, StopsWhenARowIsRefused)
{
    BandedImage page(40, 700, 96);
    int passes = 0, rows = 0;
    const bool done = page.Draw(
        256, [&](QtSurface&) { ++passes; }, [&](const QRgb* row) { return ++rows < 300 && row[0] == 0xFFFFFFFFu; });
    EXPECT_FALSE(done);
    EXPECT_EQ(rows, 300);
    EXPECT_EQ(passes, 2) << "no band drawn after the refusal";
}

} // namespace
} // namespace tabulon
