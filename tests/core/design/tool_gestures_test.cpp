// The tools' gestures through the controller, as the canvas forwards them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/design/tools/rubber_band_tools.h"
#include "core/design/tools/stroke_tools.h"
#include "core/model/view_mapping.h"
#include "design_fixture.h"
#include "support/fake_image_library.h"

namespace tabulon::testing {
namespace {

using namespace design;
using ::testing::ElementsAre;
using ::testing::SizeIs;

// SquareEnd takes the smaller of the two distances as the side and gives it the sign of each axis:
// from (100, 100) to (110, 70) the distances are 10 and -30, so the corner lands on (110, 90).
// HorizontalOrVerticalEnd keeps the mouse's coordinate on the longer axis and the start's on the
// other, here (100, 70).
TEST(DragConstraints, TheShorterSideWinsForSquaresAndTheLongerAxisForLines)
{
    struct Row {
        const char* name;
        IntPoint mouse;
        IntPoint square, hv;
    };
    const IntPoint s{100, 100};
    const Row rows[] = {
        {"30 right, 10 down", {130, 110}, {110, 110}, {130, 100}},
        {"30 left, 10 up", {70, 90}, {90, 90}, {70, 100}},
        {"10 right, 30 up", {110, 70}, {110, 90}, {100, 70}},
        {"20 right, 25 down: vertical", {120, 125}, {120, 120}, {100, 125}},
        {"25 right, 25 down: a tie goes horizontal", {125, 125}, {125, 125}, {125, 100}},
        {"no move", {100, 100}, {100, 100}, {100, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(SquareEnd(s, r.mouse), r.square);
        EXPECT_EQ(HorizontalOrVerticalEnd(s, r.mouse), r.hv);
    }
}

using ToolGestures = DesignFixture;

TEST_F(ToolGestures, TheRubberBandRedrawsOnlyTheBandInNotMode)
{
    Tool(cmRectangleTool);
    design->MousePress({96, 96}, 0);
    // The press has already put an empty band on the canvas, so the first move below has to take
    // back "Rectangle 96,96,96,96" before it draws its own.
    canvas.log.clear();
    design->MouseMove({150, 130}, 0);
    design->MouseMove({192, 144}, 0);
    // The band erases itself, so a move must not ask for a repaint of the whole canvas.
    EXPECT_FALSE(design->TakeRepaintRequest());
    // Each move: the old band again (NOT undoes it), then the new one; nothing else is drawn.
    std::vector<std::string> drawn;
    for (const auto& l : canvas.log) {
        // rfind with position 0 is a prefix test: it drops the calls that only set drawing state,
        // such as SetRop2, and leaves the shapes.
        if (l.rfind("Set", 0) != 0) drawn.push_back(l);
    }
    EXPECT_THAT(drawn, ElementsAre("Rectangle 96,96,96,96", "Rectangle 96,96,150,130", "Rectangle 96,96,150,130",
                                   "Rectangle 96,96,192,144"));
    // 6 is R2_NOT, which inverts the pixels under the pen, so the same rectangle drawn twice
    // restores them.
    EXPECT_THAT(canvas.Calls("SetRop2"), ::testing::Each(std::string("SetRop2 6")));
    design->MouseRelease({192, 144}, 0);
    Repaint();
    ASSERT_EQ(doc.Objects.Count(), 1u);
    EXPECT_EQ(Object(0).Kind(), okRectangle);
    EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
    EXPECT_EQ(doc.Modified, 1);
}

// A shape needs an extent on both axes, while a line only has to end somewhere other than its
// start. A circle pulled straight down has a shorter side of 0. The freehand strokes are judged by
// their end points and not by their extent: the first one dips 34 pixels on its way and is still
// dropped.
TEST_F(ToolGestures, DegenerateDragsCreateNothing)
{
    struct Row {
        int command;
        std::vector<IntPoint> path;
    };
    const Row rows[] = {
        {cmRectangleTool, {{96, 96}, {192, 96}}},
        {cmEllipseTool, {{96, 96}, {96, 200}}},
        {cmCircleTool, {{96, 96}, {96, 200}}},
        {cmLineTool, {{96, 96}, {120, 120}, {96, 96}}},
        // A freehand stroke that ends level with its start, or straight below it.
        {cmFreehandTool, {{96, 96}, {120, 130}, {150, 96}}},
        {cmFreehandTool, {{96, 96}, {120, 130}, {96, 150}}},
        // A polygon whose first gesture is a plain click.
        {cmPolygonTool, {{96, 96}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.command);
        Tool(r.command);
        Drag(r.path);
        EXPECT_EQ(doc.Objects.Count(), 0u);
    }
}

TEST_F(ToolGestures, AFreehandStrokeKeepsItsFirst101Vertices)
{
    Tool(cmFreehandTool);
    std::vector<IntPoint> path;
    // The slope matters: the stroke ends at (246, 171), clear of the start on both axes, as a
    // level stroke would create nothing.
    for (int i = 0; i <= 150; ++i) path.push_back({96 + i, 96 + i / 2});
    Drag(path);
    ASSERT_EQ(doc.Objects.Count(), 1u);
    const TLabelObject& o = Object(0);
    EXPECT_EQ(o.Count(), kMaxVertices);
    // The press point twice, then the moves.
    EXPECT_EQ(o.Point(0).x, o.Point(1).x);
    // With the press point stored as vertices 0 and 1, vertex n is path[n - 1] from there on.
    // Vertex 100, the last one kept, is therefore path[99] at x = 96 + 99, and the 51 points after
    // it are dropped.
    EXPECT_EQ(o.Point(100).x, CanvasToWorldX(doc, 96 + 99));
}

TEST_F(ToolGestures, APolygonClosesOnItsLastVertexOrOnADoubleClick)
{
    const IntPoint A{96, 96}, B{192, 96}, C{144, 192};
    Tool(cmPolygonTool);
    // The drag lays the first side, and each later click adds one vertex. The click that repeats
    // the last vertex closes the shape without being stored, so the count stays 3.
    Drag({A, B});
    Click(C);
    EXPECT_EQ(doc.Objects.Count(), 0u);
    canvas.log.clear();
    Click(C);
    ASSERT_EQ(doc.Objects.Count(), 1u);
    EXPECT_THAT(canvas.Calls("Polygon"), ::testing::Contains("Polygon 96,96 192,96 144,192"));
    const TLabelObject& o = Object(0);
    EXPECT_EQ(o.Kind(), okPolygon);
    EXPECT_EQ(o.Count(), 3);
    EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 2000}));

    // The same triangle ended by a double click on its last vertex.
    Drag({A, B});
    Click(C);
    // The click before has already stored C, so the double click may only end the polygon; a
    // fourth vertex here would be a duplicate.
    design->MouseDoubleClick(C, 0);
    Repaint();
    ASSERT_EQ(doc.Objects.Count(), 2u);
    EXPECT_EQ(Object(1).Count(), 3);
}

TEST_F(ToolGestures, AToolSwitchAZoomOrAScrollAbandonsAPolygonUnderWay)
{
    const std::vector<std::function<void()>> interruptions{
        [&] { Tool(cmRectangleTool); },
        [&] { Tool(cmZoomIn); },
        [&] { design->Scroll(true, 10); },
    };
    for (size_t i = 0; i < interruptions.size(); ++i) {
        SCOPED_TRACE(i);
        Tool(cmPolygonTool);
        Drag({{96, 96}, {192, 96}});
        interruptions[i]();
        // Zoom and scroll go back to where the polygon was begun, so that pixel (192, 96) is its
        // old last vertex again. Otherwise the click below would miss that vertex and could not
        // show whether the old polygon survived.
        Tool(cmActualSize);
        design->Scroll(true, 0);
        Tool(cmPolygonTool);
        // A fresh polygon starts: a click on the old last vertex is a plain first click and
        // creates nothing (it would have closed the old polygon).
        Click({192, 96});
        EXPECT_EQ(doc.Objects.Count(), 0u);
    }
}

TEST_F(ToolGestures, AZoomAbandonsACurveWaitingForItsBend)
{
    Tool(cmArcTool);
    Drag({{96, 96}, {288, 96}});
    Tool(cmZoomIn);
    // With the old chord still waiting, this click would bend it and store an arc. As the start of
    // a new chord it has no length and leaves nothing.
    Tool(cmActualSize);
    // The next click starts a new chord instead of bending the old one.
    Click({192, 192});
    EXPECT_EQ(doc.Objects.Count(), 0u);
}

TEST(ToolsWithoutACanvas, SwitchingToolsDrawsNothingBeforeTheCanvasExists)
{
    ScriptedUi ui;
    TProgramState state(ui);
    TDesignController design(state);
    // The order goes back to the select tool between the drawing tools, so tools are left as well
    // as entered while there is nothing to draw on.
    for (int command : {cmSelectTool, cmRectangleTool, cmSelectTool, cmPolygonTool, cmTextTool}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(design.Command(command));
    }
    EXPECT_EQ(design.ActiveTool(), kToolText);
}

TEST_F(ToolGestures, ArcAndParabolaTakeAChordThenABend)
{
    struct Row {
        int command;
        uint8_t kind;
        IntPoint bend;
    };
    // The arc bends towards its control point, the parabola passes through its middle point,
    // so these two give the same curve, 48 pixels deep.
    const Row rows[] = {{cmArcTool, okArc, {192, 192}}, {cmParabolaTool, okParabola, {192, 144}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.command);
        doc.Objects.Clear();
        Tool(r.command);
        // Only the chord exists after the drag, so nothing is stored until the click gives the
        // bend. Halfway along, a quadratic curve lies midway between its chord and its control
        // point: the arc's 192 gives 144. The parabola's 144 implies a control point at 144 + (144
        // - 96) = 192, the same curve. Pixel 144 is world 1500.
        Drag({{96, 96}, {200, 96}, {288, 96}});
        EXPECT_EQ(doc.Objects.Count(), 0u);
        Click(r.bend);
        ASSERT_EQ(doc.Objects.Count(), 1u);
        EXPECT_EQ(Object(0).Kind(), r.kind);
        EXPECT_EQ(Object(0).Count(), 3);
        EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 3000, 1500}));
    }
}

TEST_F(ToolGestures, TheZoomRectangleKeepsThePressCornerWhicheverWayItIsDragged)
{
    struct Row {
        const char* name;
        IntPoint from, to;
        double x1, y1;
    };
    const Row rows[] = {
        {"left to right", {96, 96}, {504, 400}, 1000, 1000},
        {"right to left", {504, 400}, {96, 96}, 5250, 4167},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The pixels in the rows are read at 100 %, and the row before has left the zoom at 200 %.
        Tool(cmActualSize);
        Tool(cmZoomRect);
        Drag({r.from, r.to});
        // 408 pixels are 4250 world units: the page's 8500 make 200 %.
        EXPECT_DOUBLE_EQ(doc.Zoom, 2.0);
        EXPECT_EQ(doc.ViewWindow.X1, r.x1);
        EXPECT_EQ(doc.ViewWindow.Y1, r.y1);
    }
    // A rectangle too narrow for the limit stops at ZoomMax.
    Tool(cmActualSize);
    // The zoom rectangle tool is still active from the last row. Four pixels are about 42 world
    // units, which would ask for some 200 times the size.
    Drag({{96, 96}, {100, 100}});
    EXPECT_DOUBLE_EQ(doc.Zoom, 4.0);
}

TEST_F(ToolGestures, TheMeasureShowsLengthAndSidesInTheRulersUnit)
{
    // The drag is 288 by 384 pixels, 3 by 4 inches, so the length is 5; times 2.54 that makes
    // 12.70, 7.62 and 10.16 cm. Each number is padded to seven characters, and the spaces are part
    // of the expected text.
    struct Row {
        uint16_t metric;
        const char* text;
    };
    const Row rows[] = {
        {0, "   5.00 Inch;   X=   3.00,  Y=   4.00"},
        {1, "  12.70 cm;   X=   7.62,  Y=  10.16"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.metric);
        state.Settings.MetricUnits = r.metric;
        Tool(cmMeasure);
        // The answer must be queued before the drag, as the message comes up while the gesture
        // runs.
        ui.answers.push_back(MbResult::Ok);
        ui.messages.clear();
        Drag({{0, 0}, {288, 384}});
        ASSERT_THAT(ui.messages, SizeIs(1));
        EXPECT_EQ(ui.messages[0].text, r.text);
        EXPECT_EQ(ui.messages[0].caption, "Length");
        EXPECT_EQ(doc.Objects.Count(), 0u);
    }
}

TEST_F(ToolGestures, FastAddressBoxesFollowTheZoom)
{
    // At any zoom a box is to measure 300 by 40 pixels on the canvas, so its world size depends on
    // the zoom. At 100 % a fixed world size would pass unnoticed.
    Tool(cmZoomIn);
    Tool(cmFastAddress);
    Click({10, 10});
    ASSERT_EQ(doc.Objects.Count(), 7u);
    EXPECT_EQ(doc.DbFieldsChanged, 1);
    const RealRect b = Bounds(0);
    EXPECT_EQ(WorldToCanvasX(doc, b.x2) - WorldToCanvasX(doc, b.x1), 300);
    EXPECT_EQ(WorldToCanvasY(doc, b.y2) - WorldToCanvasY(doc, b.y1), 40);
    EXPECT_EQ(ReadDbFieldParams(Object(6).Data).Name.Text(), "Zip");
    // Its fields close up when empty, so an address without a second street line has no hole.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Object(i).Rec.Flags & kTextOptionFlags, kCloseUpFlag) << i;
}

TEST_F(ToolGestures, TheFieldToolsDropOutWhileTheDatabaseHoldsRecords)
{
    Tool(cmDbFieldTool);
    EXPECT_EQ(design->ActiveTool(), kToolDbField);
    doc.DbHasRecords = 1;
    // Setting the flag does not change the tool by itself; the next mouse move notices the records
    // and drops it. After that the commands leave the tool at kToolNone.
    design->MouseMove({5, 5}, 0);
    EXPECT_EQ(design->ActiveTool(), kToolNone);
    Tool(cmFastAddress);
    Tool(cmDbFieldTool);
    EXPECT_EQ(design->ActiveTool(), kToolNone);
    EXPECT_FALSE(design->IsCommandEnabled(cmDbFieldTool));
    EXPECT_FALSE(design->IsCommandEnabled(cmFastAddress));
}

TEST_F(ToolGestures, ANewUpcABarCodeNeedsElevenDigits)
{
    Tool(cmBarCodeTool);
    ScriptedUi::BarCodeChoice upc;
    upc.params = state.Dialogs.BarCodeForm;
    upc.params.Data.SetText("12345");
    upc.symbology = 1;
    ui.barCodes.push_back(upc);
    // This answers the message about the digits, which follows the bar code choice queued above.
    ui.answers.push_back(MbResult::Ok);
    Click({96, 96});
    EXPECT_THAT(ui.Texts(), ElementsAre("Needs 11 digits"));
    EXPECT_EQ(doc.Objects.Count(), 0u);
}

TEST_F(ToolGestures, ATextIsPlacedWithItsLineBreaksStoredAsCrLf)
{
    Tool(cmTextTool);
    ui.texts.push_back("Hi\nyou");
    Click({96, 192});
    ASSERT_EQ(doc.Objects.Count(), 1u);
    EXPECT_EQ(ui.textRequests[0].at, (IntPoint{96, 192}));
    // The stored text ends with a zero byte, so it can be read back as a C string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Object(0).Data.data())), "Hi\r\nyou");
    EXPECT_EQ(Object(0).Rec.DataSize, kTextBlockSize);
}

TEST_F(ToolGestures, APictureTheClipArtToolCannotDrawIsToldAtOnceAndPlacesNothing)
{
    fixtures::FakeImageLibrary library;
    // Each entry is an error code and a size in pixels, with 0 for a picture that loads.
    library.pictures["/p/ok.pcx"] = {0, {40, 20}};
    library.pictures["/p/flat.pcx"] = {0, {0, 0}};
    library.pictures["/p/bad.pcx"] = {kImageCorruptedFile, {}};
    std::vector<std::string> framesMessages;
    // The shared error callback only collects here. If the tool let an error through to it as
    // well, the user would be told twice.
    state.Pictures.ImageError = [&](int32_t code, const std::string& path) {
        framesMessages.push_back(path + " " + std::to_string(code));
    };
    struct Row {
        const char* name;
        const char* path;
        bool installed;
        const char* message;  // nullptr: none, the object is placed
        // In pixels: 40 x 20 becomes round(416.67) = 417 by round(208.33) = 208 world units, and a
        // size of 0 counts as one pixel, 10 units.
        IntPoint size;
    };
    const Row rows[] = {
        {"a picture", "/p/ok.pcx", true, nullptr, {40, 20}},
        {"a picture without a size: a pixel of each", "/p/flat.pcx", true, nullptr, {1, 1}},
        {"the library's error", "/p/bad.pcx", true, "Corrupted File", {}},
        {"the same file again", "/p/bad.pcx", true, "Corrupted File", {}},
        {"a file that is gone", "/p/gone.pcx", true, "File Not Found", {}},
        {"no image library", "/p/ok.pcx", false, "Failed to import image file", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        doc.Objects.Clear();
        ui.messages.clear();
        state.Pictures.Installed = r.installed ? &library : nullptr;
        Tool(cmPlaceClipart);
        ui.files.push_back(r.path);
        // An answer is queued only where a message is due, so none is left over for a later row.
        if (r.message) ui.answers.push_back(MbResult::Ok);
        Click({96, 96});
        if (r.message) {
            EXPECT_THAT(ui.Texts(), ElementsAre(r.message));
            for (const auto& m : ui.messages) {
                EXPECT_EQ(m.caption, "Image File Error Status");
                EXPECT_EQ(m.icon, MbIcon::Stop);
            }
            EXPECT_EQ(doc.Objects.Count(), 0u);
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(doc.Objects.Count(), 1u);
            // The bounds below need an object; continue skips only this row, where an ASSERT would
            // end the test.
            if (doc.Objects.Count() != 1) continue;
            EXPECT_EQ(Object(0).Kind(), okClipArt);
            // Pixels at 100 %: 96 to the inch, whole world units.
            EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 1000 + std::round(r.size.x * 1000 / 96.0),
                                           1000 + std::round(r.size.y * 1000 / 96.0)}));
        }
    }
    EXPECT_TRUE(framesMessages.empty()) << "the tool tells its own errors, once";
}

} // namespace
} // namespace tabulon::testing
