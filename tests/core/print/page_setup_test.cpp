/*
 * Checks how a page gets its size from a paper code, from device settings or from a printer's
 * pixel counts, and how the start label form becomes a label number. The paper and form tests hand
 * plain values to functions and compare the results. The printer tests go through a program state,
 * because the metrics are written there and the orientation check also turns the document's
 * extents.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/print/paper_size.h"
#include "core/print/printer_metrics.h"
#include "core/stock/start_label.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

TEST(PaperSize, CodesGiveThePublishedSizes)
{
    const struct {
        int16_t code;
        double w, h;
        const char* source;
    } cases[] = {
        {1, 8.5, 11, "Letter"},
        {5, 8.5, 14, "Legal"},
        {9, 210 / 25.4, 297 / 25.4, "A4, 210 x 297 mm"},
        {11, 148 / 25.4, 210 / 25.4, "A5, 148 x 210 mm"},
        {20, 4.125, 9.5, "Envelope #10"},
        {41, 8.5, 13, "German legal fanfold"},
        {0, 8.5, 11, "unknown code: Letter"},
        {42, 8.5, 11, "unknown code: Letter"},
    };
    for (const auto& c : cases) {
        const auto s = PaperSizeFromCode(c.code);
        EXPECT_DOUBLE_EQ(s.width, c.w) << c.source;
        EXPECT_DOUBLE_EQ(s.height, c.h) << c.source;
    }
    // The table divides by 25.4 itself, so plain decimals pin the conversion too: 210 / 25.4 =
    // 8.2677.
    EXPECT_NEAR(PaperSizeFromCode(9).width, 8.2677, 5e-5);
    EXPECT_NEAR(PaperSizeFromCode(9).height, 11.6929, 5e-5);
}

TEST(PaperSize, UserDefinedIsInTenthsOfAMillimetre)
{
    // 2100 tenths are 210 mm, so this custom size must match A4 in inches.
    const auto s = PageSizeFromDeviceSettings(kPaperUserDefined, 1, 2100, 2970);
    EXPECT_NEAR(s.width, 8.2677, 5e-5);
    EXPECT_NEAR(s.height, 11.6929, 5e-5);
    // A custom size of nothing falls back to Letter's width and height.
    const auto empty = PageSizeFromDeviceSettings(kPaperUserDefined, 1, 0, 0);
    EXPECT_EQ(empty.width, 8.5);
    EXPECT_EQ(empty.height, 11.0);
}

TEST(PaperSize, LandscapeExchangesWidthAndHeight)
{
    const auto s = PageSizeFromDeviceSettings(5, kOrientationLandscape);
    EXPECT_EQ(s.width, 14.0);
    EXPECT_EQ(s.height, 8.5);
}

TEST(PrinterMetrics, PrintableAreaGivesOffsetsAndRatios)
{
    ScriptedUi ui;
    TProgramState state(ui);
    // 8.0 x 10.5 inches printable on Letter at 300 dpi.
    ApplyPrinterMetrics(state, {2400, 3150, 300, 300});
    // The unprintable rest is split evenly between both sides: (8.5 x 300 - 2400) / 2 = 75 across
    // and (11 x 300 - 3150) / 2 = 75 down.
    EXPECT_EQ(state.PrintOffsetX, 75);  // a quarter inch
    EXPECT_EQ(state.PrintOffsetY, 75);
    // Printable pixels over page pixels: 2400 / 2550 = 16/17, and below 3150 / 3300 = 21/22.
    EXPECT_DOUBLE_EQ(state.PrintRatioX, 16.0 / 17.0);
    EXPECT_DOUBLE_EQ(state.PrintRatioY, 21.0 / 22.0);
    EXPECT_EQ(state.PageWidth, 8.5);
}

TEST(PrinterMetrics, OrientationCheckSwapsPageAndView)
{
    ScriptedUi ui;
    TProgramState state(ui);
    // Extents are in thousandths of an inch, so they must turn together with the page size in
    // inches.
    state.Document.PageExtent = {0, 0, 8500, 11000};
    state.Document.ViewWindow = {0, 0, 8500, 11000};
    // A landscape device: 11 x 8.5 inches at 100 dpi against a portrait page.
    ApplyPrinterMetrics(state, {1100, 850, 100, 100});
    EXPECT_EQ(state.PageWidth, 11.0);
    EXPECT_EQ(state.PageHeight, 8.5);
    EXPECT_EQ(state.Document.PageExtent.X2, 11000);
    EXPECT_EQ(state.Document.PageExtent.Y2, 8500);
    EXPECT_EQ(state.Document.ViewWindow.X2, 11000);
    // No pixels per inch: nothing is checked.
    CheckOrientation(state, {1100, 850, 0, 100});
    EXPECT_EQ(state.PageWidth, 11.0);
}

TEST(StartLabel, FromTheForm)
{
    TLabelSpec stock = DefaultLabelSpec();  // 3 across, 10 down
    TStartLabelForm form = StartupStartLabelForm();
    EXPECT_EQ(StartLabelFromForm(form, stock), 1);  // all labels

    // The two choices are separate fields, so both have to be set.
    form.SpecificLabel = 1;
    form.AllLabels = 0;
    form.Row.SetText("2");
    form.Column.SetText("3");
    // One full row of 3 comes first, then column 3: (2 - 1) x 3 + 3 = 6.
    EXPECT_EQ(StartLabelFromForm(form, stock), 6);

    form.Row.SetText("");
    // An unreadable row discards the column as well; counting it as row 1 would give 3.
    EXPECT_EQ(StartLabelFromForm(form, stock), 1);  // not a whole number
}

TEST(StartLabel, RangeCheckNamesTheBounds)
{
    TLabelSpec stock = DefaultLabelSpec();
    TStartLabelForm form = StartupStartLabelForm();
    form.SpecificLabel = 1;
    form.Row.SetText("11");
    std::string message;
    EXPECT_FALSE(CheckStartLabelForm(form, stock, message));
    // The upper bound comes from the stock: 10 rows here, 3 columns below.
    EXPECT_EQ(message, "Please enter a value between 1 and 10.");
    form.Row.SetText("10");
    form.Column.SetText("4");
    EXPECT_FALSE(CheckStartLabelForm(form, stock, message));
    EXPECT_EQ(message, "Please enter a value between 1 and 3.");
    form.Column.SetText("3");
    EXPECT_TRUE(CheckStartLabelForm(form, stock, message));
    // A stock without rows still accepts row 1.
    stock.Rows = 0;
    form.Row.SetText("1");
    EXPECT_TRUE(CheckStartLabelForm(form, stock, message));
}

} // namespace
} // namespace tabulon
