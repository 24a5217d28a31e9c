// One object of every drawing tool, drawn through the controller, saved, and read back from
// the file with its kind and bounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/commands/layout_file.h"
#include "design_fixture.h"
#include "support/temp_dir.h"
#include "support/wmf_builder.h"

namespace tabulon::testing {
namespace {

using namespace design;

using EveryTool = DesignFixture;

TEST_F(EveryTool, EachToolsObjectIsSavedAndReadBackWithItsKindAndBounds)
{
    fixtures::TempDir dir;
    const std::string picture = dir.File("square.wmf");
    fixtures::WriteBytes(picture, wmf_test::WithPlaceableHeader(
                                      wmf_test::WmfBuilder().Record(0x041B, {100, 100, 0, 0}).Bytes(), 0, 0, 600, 300));

    struct Row {
        const char* name;
        int command;
        std::function<void()> script;  // the dialog's answers
        std::vector<IntPoint> gesture;
        std::vector<IntPoint> second;  // a second gesture (the curves' bend, the polygon's edges)
        uint8_t kind;
        size_t objects;
        RealRect bounds;  // of the first object, world units; all zero: not worked by hand
    };
    const auto none = [] {};
    const std::vector<Row> rows = {
        {"rectangle", cmRectangleTool, none, {{96, 96}, {192, 144}}, {}, okRectangle, 1, {1000, 1000, 2000, 1500}},
        {"square", cmSquareTool, none, {{96, 96}, {384, 192}}, {}, okSquare, 1, {1000, 1000, 2000, 2000}},
        {"round rect", cmRoundRectTool, none, {{96, 96}, {192, 144}}, {}, okRoundRect, 1, {1000, 1000, 2000, 1500}},
        {"ellipse", cmEllipseTool, none, {{96, 96}, {192, 144}}, {}, okEllipse, 1, {1000, 1000, 2000, 1500}},
        {"circle", cmCircleTool, none, {{96, 96}, {144, 288}}, {}, okCircle, 1, {1000, 1000, 1500, 1500}},
        {"line", cmLineTool, none, {{96, 96}, {192, 144}}, {}, okLine, 1, {1000, 1000, 2000, 1500}},
        {"h/v line", cmHVLineTool, none, {{96, 96}, {192, 120}}, {}, okHVLine, 1, {1000, 1000, 2000, 1000}},
        {"freehand", cmFreehandTool, none, {{96, 96}, {144, 72}, {192, 144}}, {}, okFreehand, 1, {1000, 750, 2000, 1500}},
        {"polygon", cmPolygonTool, none, {{96, 96}, {192, 96}}, {{144, 192}, {144, 192}}, okPolygon, 1,
         {1000, 1000, 2000, 2000}},
        {"arc", cmArcTool, none, {{96, 96}, {288, 96}}, {{192, 192}}, okArc, 1, {1000, 1000, 3000, 1500}},
        {"parabola", cmParabolaTool, none, {{96, 96}, {288, 96}}, {{192, 144}}, okParabola, 1, {1000, 1000, 3000, 1500}},
        // 8 x 16 pixel characters: "Hi" takes 16 x 16 above its anchor.
        {"text", cmTextTool, [&] { ui.texts.push_back("Hi"); }, {{96, 192}}, {}, okText, 1, {1000, 1833, 1167, 2000}},
        // ",1," five pixels below the release point.
        {"serial text", cmSerialTextTool, [&] { ui.serialTexts.push_back(state.Dialogs.SerialForm); }, {{96, 192}}, {},
         okSerialText, 1, {1000, 1885, 1250, 2052}},
        {"bar code", cmBarCodeTool,
         [&] {
             ScriptedUi::BarCodeChoice b;
             b.params = state.Dialogs.BarCodeForm;
             b.params.Data.SetText("ABC");
             ui.barCodes.push_back(b);
         },
         {{96, 192}}, {}, okBarCode, 1, {}},
        // The name 5 pixels right of the press point; the box 20 high and (10 + 1) x 10 wide.
        {"database field", cmDbFieldTool,
         [&] {
             TDbFieldParams f = state.Dialogs.DbFieldForm;
             f.Name.SetText("Zip");
             f.Length.SetText("10");
             ui.dbFields.push_back(f);
         },
         {{96, 192}}, {}, okDBField, 1, {1000, 1792, 2146, 2000}},
        {"fast address", cmFastAddress, none, {{96, 96}}, {}, okDBField, 7, {}},
        // 600 x 300 units of the picture are 20 x 10 pixels at the release point.
        {"clip art", cmPlaceClipart, [&] { ui.files.push_back(picture); }, {{96, 96}}, {}, okClipArt, 1,
         {1000, 1000, 1208, 1104}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        doc.Objects.Clear();
        Tool(r.command);
        r.script();
        Drag(r.gesture);
        for (const IntPoint& p : r.second) Click(p);
        ASSERT_EQ(doc.Objects.Count(), r.objects);
        EXPECT_EQ(Object(0).Kind(), r.kind);
        if (r.bounds != RealRect{}) EXPECT_EQ(Bounds(0), r.bounds);
        const RealRect b = Bounds(0);
        EXPECT_TRUE(b.x1 < b.x2 || b.y1 < b.y2) << "an object with no extent";

        const std::string path = dir.File("EVERY.LOF");
        ASSERT_TRUE(SaveLayout(state, path));
        ScriptedUi otherUi;
        TProgramState other(otherUi);
        ASSERT_TRUE(LoadLayout(other, path));
        ASSERT_EQ(other.Document.Objects.Count(), r.objects);
        for (size_t i = 0; i < r.objects; ++i) {
            EXPECT_EQ(other.Document.Objects.At(i).Kind(), Object(i).Kind());
            EXPECT_EQ(other.Document.Objects.At(i).Rec.Bounds.Value(), Bounds(i));
            EXPECT_EQ(other.Document.Objects.At(i).Data, Object(i).Data);
        }
    }
}

} // namespace
} // namespace tabulon::testing
