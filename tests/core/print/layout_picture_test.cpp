#include "core/print/layout_picture.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "core/render/style_drawing.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/recording_surface.h"

namespace tabulon {
namespace {

using ::testing::Contains;

TEST(LayoutPictureTest, ThePageAsOneCellAtTheResolution)
{
    ScriptedUi ui;
    TProgramState state(ui);
    TLabelDocument& doc = state.Document;
    doc.Zoom = 2.0;  // printing ignores the zoom
    doc.StyleList.push_back(StartupStyle());
    doc.StyleList[0].PenWidth = 2;
    auto rect = NewObject(okRectangle, 1000, 1000, 2000, 1500, 4, kPointSize);
    rect->Rec.StyleIndex = 0;
    doc.Objects.Append(std::move(rect));
    auto serial = NewObject(okSerialText, 0, 3000, 0, 3000, kSerialTextBlockSize, 1);
    serial->Rec.StyleIndex = 0;
    TSerialTextParams p;
    p.Start.SetText("7");
    p.Increment.SetText("1");
    p.Length.SetText("3");
    p.PadZero = 1;
    const auto block = WriteSerialTextParams(p);
    serial->Data.assign(block.begin(), block.end());
    doc.Objects.Append(std::move(serial));

    RecordingSurface s;
    EXPECT_EQ(LayoutPictureSize(state, 300), (TPictureSize{2550, 3300}));
    DrawLayoutPicture(s, state, 300, nullptr);

    // White page first; one world unit is 2551 / 8500 pixels across and 3301 / 11000 down,
    // so (1000, 1000) .. (2000, 1500) lands on 300.1 .. 600.2 and 300.1 .. 450.1.
    EXPECT_EQ(s.log.front(), "FillRect 0,0,2550,3300,16777215");
    EXPECT_THAT(s.log, Contains("Rectangle 300,300,600,450"));
    // Pen 2 x 2551 / 816 = 6.25 -> 6; the serial text prints its first number, 007, in a
    // font of 16 x 3.126 = 50.
    EXPECT_THAT(s.log, Contains("SetPen 0,6,0"));
    EXPECT_THAT(s.log, Contains("MeasureText 0,900,75,950 007"));
    // The design view is back afterwards.
    EXPECT_DOUBLE_EQ(doc.Viewport.X2, 816.0);
    EXPECT_DOUBLE_EQ(DeviceScale(doc, kModeCanvas), 2.0);
}

} // namespace
} // namespace tabulon
