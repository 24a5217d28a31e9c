/*
 * Moves, scales and flips objects and compares the resulting boxes and points with values worked
 * out by hand. TransformObject maps one object by the change from an old pixel frame to a new one;
 * TransformSelected and ScaleSelected apply such a change to the selected objects and close one
 * undo step, while FlipSelected mirrors about the centre of d.SelectionWorld and records nothing.
 * The fixture adds objects straight to the document's list, so the undo ring's position counts
 * just the calls under test.
 */
#include "core/model/geometry.h"

#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/model/label_document.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

// On a 100 pixels-per-inch screen at 100 % one canvas pixel is exactly ten world units, so a
// frame of (10, 10, 60, 40) pixels is (100, 100, 600, 400) in world units and every expected
// coordinate below is checked by hand with x' = A + round((x - A) * s).
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewDocument(d);
        // The resolution is set before the view is reset, so that the mapping has ten units to the
        // pixel.
        d.ScreenPpiX = d.ScreenPpiY = 100.0;
        ResetPageView(d, 8.5, 11.0);
        // Add gives its objects style index 0, so one style has to exist.
        FindOrAddStyle(d);
    }

    // A rectangle in world units with its corners in drag order from (x1, y1) to (x2, y2).
    TLabelObject& AddRect(double x1, double y1, double x2, double y2, bool selected = true)
    {
        // The box is stored in ascending order whichever way the corners were dragged; the four
        // points keep the drag order.
        auto o = NewObject(okRectangle, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                           std::max(y1, y2), 4, kPointSize);
        o->SetPoint(0, x1, y1);
        o->SetPoint(1, x2, y1);
        o->SetPoint(2, x2, y2);
        o->SetPoint(3, x1, y2);
        return Add(std::move(o), selected);
    }

    TLabelObject& AddText(double x1, double y1, double x2, double y2, bool selected = true)
    {
        auto o = NewObject(okText, x1, y1, x2, y2, kTextBlockSize, 1);
        const char text[] = "Hello";
        // Copies the five letters without a terminator, so reading the block back as a C string
        // relies on the byte after them being 0 already.
        std::copy(text, text + 5, o->Data.begin());
        return Add(std::move(o), selected);
    }

    // The document's list takes over the object, so the returned reference is good only while the
    // object stays in that list.
    TLabelObject& Add(std::unique_ptr<TLabelObject> o, bool selected)
    {
        o->Rec.StyleIndex = 0;
        o->Rec.Flags = selected ? kSelectedFlag : 0;
        d.Objects.Append(std::move(o));
        return d.Objects.At(d.Objects.Count() - 1);
    }

    static void ExpectPoints(const TLabelObject& o, std::initializer_list<TPoint2> expected)
    {
        // A failed ASSERT leaves just this helper, which protects the loop from a wrong count; the
        // calling test goes on.
        ASSERT_EQ(PointCount(o), expected.size());
        size_t i = 0;
        for (const auto& p : expected) {
            EXPECT_EQ(o.Point(i).x, p.x) << "point " << i;
            EXPECT_EQ(o.Point(i).y, p.y) << "point " << i;
            ++i;
        }
    }

    TLabelDocument d;
    ScriptedUi ui;
    const RealRect frame{10, 10, 60, 40};  // the object of AddRect(100, 100, 600, 400)
};

TEST_F(TransformTest, MoveAddsTheWorldOffsetOfTheFramesTopLeftCorner)
{
    TLabelObject& r = AddRect(100, 100, 600, 400);
    // The frame's corner goes from (10, 10) to (15, 13), and 5 and 3 pixels at ten units each give
    // the offset.
    TransformObject(d, r, kHandleMove, {15, 13, 65, 43}, frame);
    EXPECT_EQ(r.Rec.Bounds.Value(), (RealRect{150, 130, 650, 430}));  // +50, +30
    ExpectPoints(r, {{150, 130}, {650, 130}, {650, 430}, {150, 430}});
}

TEST_F(TransformTest, EachHandleScalesItsAxesAboutTheOppositeSide)
{
    // Handles 0 to 2 run along the top from left to right, 3 and 4 are the left and right sides, 5
    // to 7 run along the bottom. For handle 0 the frame's width grows from 50 to 60 pixels, so sx
    // = 1.2 and x1 = 600 + (100 - 600) x 1.2 = 0.
    struct Row {
        int handle;
        RealRect newFrame;
        RealRect bounds;
        const char* calculation;
    } rows[] = {
        {0, {0, -20, 60, 40}, {0, -200, 600, 400}, "sx 1.2 about x 600, sy 2 about y 400"},
        {1, {0, -20, 70, 40}, {100, -200, 600, 400}, "x not mapped though the frame moved"},
        {2, {10, -20, 110, 40}, {100, -200, 1100, 400}, "sx 2 about x 100, sy 2 about y 400"},
        {3, {35, 0, 60, 99}, {350, 100, 600, 400}, "sx 0.5 about x 600, y not mapped"},
        {4, {10, 0, 110, 99}, {100, 100, 1100, 400}, "sx 2 about x 100, y not mapped"},
        {5, {35, 10, 60, 100}, {350, 100, 600, 1000}, "sx 0.5 about x 600, sy 3 about y 100"},
        {6, {0, 10, 99, 100}, {100, 100, 600, 1000}, "x not mapped, sy 3 about y 100"},
        {7, {10, 10, 110, 70}, {100, 100, 1100, 700}, "sx 2, sy 2 about (100, 100)"},
    };
    for (const auto& row : rows) {
        // Each row starts from a new rectangle, so that scales do not build up from row to row.
        d.Objects.Clear();
        TLabelObject& r = AddRect(100, 100, 600, 400);
        TransformObject(d, r, row.handle, row.newFrame, frame);
        EXPECT_EQ(r.Rec.Bounds.Value(), row.bounds) << "handle " << row.handle << ": "
                                                    << row.calculation;
        // The corners went through the same mapping as the box.
        EXPECT_EQ(PointListBounds(r), row.bounds) << "handle " << row.handle;
    }
}

TEST_F(TransformTest, ScaledOffsetsAreRoundedHalvesToEven)
{
    // Only the offset 3 x 1.5 = 4.5 tells the rounding rules apart: to even it gives 104, rounded
    // up it would give 105. The offsets 1.5 and 7.5 become 2 and 8 either way.
    auto o = NewObject(okFreehand, 100, 0, 105, 0, 4, kPointSize);
    o->SetPoint(0, 101, 0);
    o->SetPoint(1, 103, 0);
    o->SetPoint(2, 105, 0);
    o->SetPoint(3, 100, 0);
    TLabelObject& f = Add(std::move(o), true);
    // Handle 4: anchor x 100, s = (10 - 40) / (10 - 30) = 1.5.
    TransformObject(d, f, kHandleRight, {10, 10, 40, 40}, {10, 10, 30, 40});
    ExpectPoints(f, {{102, 0}, {104, 0}, {108, 0}, {100, 0}});  // 1.5, 4.5, 7.5 rounded
    EXPECT_EQ(f.Rec.Bounds.Value(), (RealRect{100, 0, 108, 0}));
}

TEST_F(TransformTest, AZeroWidthFrameLeavesEveryXUnchanged)
{
    TLabelObject& a = AddRect(300, 100, 300, 400);
    TLabelObject& b = AddRect(100, 150, 200, 250);
    // The old frame has x1 = x2 = 30, which leaves no width to divide by. The second rectangle is
    // 100 units wide itself, so it is the frame's width that decides, not the object's.
    TransformObject(d, a, kHandleLeft, {20, 10, 30, 40}, {30, 10, 30, 40});
    TransformObject(d, b, kHandleRight, {30, 10, 45, 40}, {30, 10, 30, 40});
    EXPECT_EQ(a.Rec.Bounds.Value(), (RealRect{300, 100, 300, 400}));
    EXPECT_EQ(b.Rec.Bounds.Value(), (RealRect{100, 150, 200, 250}));
    ExpectPoints(b, {{100, 150}, {200, 150}, {200, 250}, {100, 250}});
}

TEST_F(TransformTest, DraggingPastTheOppositeCornerNormalisesTheBoxButMirrorsThePoints)
{
    TLabelObject& r = AddRect(100, 100, 600, 400);
    // Handle 0 dragged 20 pixels past the bottom-right corner: sx = 20 / -50 about x 600,
    // sy = 20 / -30 about y 400.
    TransformObject(d, r, kHandleTopLeft, {80, 60, 60, 40}, frame);
    // The corner (100, 100) maps to x = 600 + (-500) x (-0.4) = 800 and y = 400 + (-300) x (-2/3)
    // = 600, while (600, 400) is the fixed point. The box is then put back in ascending order.
    EXPECT_EQ(r.Rec.Bounds.Value(), (RealRect{600, 400, 800, 600}));
    // The first stored corner, once the top-left, is now the bottom-right.
    ExpectPoints(r, {{800, 600}, {600, 600}, {600, 400}, {800, 400}});
}

TEST_F(TransformTest, NoHandleChangesNothingButTheBoxesOrder)
{
    TLabelObject& r = AddRect(100, 100, 600, 400);
    const auto before = r.Data;
    TransformObject(d, r, kHandleNone, {0, 0, 500, 500}, frame);
    // 12 is no handle, and it is treated like kHandleNone.
    TransformObject(d, r, 12, {0, 0, 500, 500}, frame);
    EXPECT_EQ(r.Rec.Bounds.Value(), (RealRect{100, 100, 600, 400}));
    EXPECT_EQ(r.Data, before);
    // With the corners stored in reverse, even a call without a handle sorts the box.
    r.Rec.Bounds.Assign({600, 400, 100, 100});
    TransformObject(d, r, kHandleNone, frame, frame);
    EXPECT_EQ(r.Rec.Bounds.Value(), (RealRect{100, 100, 600, 400}));
}

TEST_F(TransformTest, TextLikeObjectsOnlyHaveTheirBoxChanged)
{
    TLabelObject& t = AddText(100, 100, 600, 400);
    const auto text = t.Data;
    TransformObject(d, t, kHandleBottomRight, {10, 10, 110, 70}, frame);
    EXPECT_EQ(t.Rec.Bounds.Value(), (RealRect{100, 100, 1100, 700}));
    EXPECT_EQ(t.Data, text);

    auto field = NewObject(okDBField, 100, 100, 600, 400, kDbFieldBlockSize, 1);
    field->Data[0] = 'N';
    TLabelObject& f = Add(std::move(field), true);
    // Cleared so that the 1 expected below comes from the move: changing a database field's box
    // counts as a change of the fields.
    d.DbFieldsChanged = 0;
    TransformObject(d, f, kHandleMove, {20, 10, 70, 40}, frame);
    EXPECT_EQ(f.Rec.Bounds.Value(), (RealRect{200, 100, 700, 400}));
    EXPECT_EQ(f.Data[0], 'N');
    EXPECT_EQ(d.DbFieldsChanged, 1);
}

TEST_F(TransformTest, TransformSelectedRecordsEverySelectedObjectInOneUndoStep)
{
    TLabelObject& a = AddRect(100, 100, 600, 400);
    TLabelObject& b = AddRect(100, 100, 200, 200, false);
    TLabelObject& c = AddText(300, 300, 400, 350);
    // The old frame comes first and the handle last here, whereas TransformObject takes the
    // handle, the new frame and then the old one.
    TransformSelected(d, frame, {20, 30, 70, 60}, kHandleMove);  // +100, +200
    EXPECT_EQ(a.Rec.Bounds.Value(), (RealRect{200, 300, 700, 600}));
    EXPECT_EQ(b.Rec.Bounds.Value(), (RealRect{100, 100, 200, 200}));
    EXPECT_EQ(c.Rec.Bounds.Value(), (RealRect{400, 500, 500, 550}));

    const TObjectList* step = d.UndoRing.Slot(0);
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->Count(), 2u);
    EXPECT_EQ(step->At(0).Rec.UndoOp, kUndoModified);
    EXPECT_EQ(step->At(0).Rec.UndoIndex, 0);
    // UndoIndex is the position in the document's list, not in the step: the unselected object at
    // 1 is left out, so the second entry carries 2.
    EXPECT_EQ(step->At(1).Rec.UndoIndex, 2);
    EXPECT_EQ(d.UndoRing.Current(), 1);

    // The checks after a replay fetch the objects by index again, because a replay may put other
    // objects there than the ones a and c refer to.
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value(), (RealRect{100, 100, 600, 400}));
    EXPECT_EQ(d.Objects.At(2).Rec.Bounds.Value(), (RealRect{300, 300, 400, 350}));
    ExpectPoints(d.Objects.At(0), {{100, 100}, {600, 100}, {600, 400}, {100, 400}});
    d.UndoRing.Redo(d, ui);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value(), (RealRect{200, 300, 700, 600}));
    EXPECT_EQ(d.Objects.At(2).Rec.Bounds.Value(), (RealRect{400, 500, 500, 550}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TransformTest, TransformSelectedClosesAStepEvenWithNothingSelected)
{
    AddRect(100, 100, 600, 400, false);
    TransformSelected(d, frame, {20, 30, 70, 60}, kHandleMove);
    EXPECT_EQ(d.UndoRing.Current(), 1);
    // The step without entries leaves its slot null, yet the ring has moved on to slot 1.
    EXPECT_EQ(d.UndoRing.Slot(0), nullptr);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value(), (RealRect{100, 100, 600, 400}));
}

TEST_F(TransformTest, FlipMirrorsTheSelectionAboutItsCentre)
{
    // Set by hand and wider than the selected objects, which reach from x 100 to 300: the mirror
    // line comes from this rectangle, not from their boxes.
    d.SelectionWorld = {100, 100, 600, 400};  // centre (350, 250)
    TLabelObject& a = AddRect(100, 100, 300, 200);
    TLabelObject& other = AddRect(100, 100, 300, 200, false);
    TLabelObject& t = AddText(100, 300, 200, 400);

    FlipSelected(d, true);  // x -> 700 - x
    EXPECT_EQ(a.Rec.Bounds.Value(), (RealRect{400, 100, 600, 200}));
    // The points keep their indices, so point 0 goes from x 100 to 600 and the corners now run the
    // other way round, while the box stays in ascending order.
    ExpectPoints(a, {{600, 100}, {400, 100}, {400, 200}, {600, 200}});
    EXPECT_EQ(t.Rec.Bounds.Value(), (RealRect{500, 300, 600, 400}));
    EXPECT_EQ(other.Rec.Bounds.Value(), (RealRect{100, 100, 300, 200}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.Data.data())), "Hello");  // not mirrored

    FlipSelected(d, false);  // y -> 500 - y
    EXPECT_EQ(a.Rec.Bounds.Value(), (RealRect{400, 300, 600, 400}));
    ExpectPoints(a, {{600, 400}, {400, 400}, {400, 300}, {600, 300}});

    // Nothing of this is recorded for undo.
    EXPECT_EQ(d.UndoRing.Current(), 0);
}

TEST_F(TransformTest, FlippingTwiceRestoresEveryByte)
{
    d.SelectionWorld = {100, 100, 601, 401};  // odd sums: centre (350, 250) rounded to even
    TLabelObject& a = AddRect(137, 111, 599, 388);
    // Comparing the written record covers its fields together, not just the box.
    std::vector<uint8_t> record;
    ByteWriter w(record);
    WriteObjectRecord(w, a.Rec);
    const auto data = a.Data;
    for (bool horizontal : {true, false}) {
        // A whole-number centre makes the mirror exact: x 137 goes to 700 - 137 = 563 and back to
        // 700 - 563 = 137. With 350.5 unrounded the pair would also cancel, but the coordinates
        // would sum to 701.
        FlipSelected(d, horizontal);
        FlipSelected(d, horizontal);
        std::vector<uint8_t> again;
        ByteWriter w2(again);
        WriteObjectRecord(w2, a.Rec);
        EXPECT_EQ(again, record);
        EXPECT_EQ(a.Data, data);
    }
}

TEST_F(TransformTest, FlipUsesAWholeNumberCentreAndNothingHappensWhenTheSelectionIsEmpty)
{
    TLabelObject& a = AddRect(0, 0, 5, 0);
    d.SelectionWorld = {5, 5, 5, 5};
    FlipSelected(d, true);
    EXPECT_EQ(a.Rec.Bounds.Value(), (RealRect{0, 0, 5, 0}));
    d.SelectionWorld = {0, 0, 5, 0};  // a line, not empty: centre round(2.5) = 2
    FlipSelected(d, true);
    // With the centre at 2 the mapping is x -> 4 - x, so 0 becomes 4 and 5 becomes -1, and the box
    // is sorted again.
    EXPECT_EQ(a.Rec.Bounds.Value(), (RealRect{-1, 0, 4, 0}));
}

TEST_F(TransformTest, ScaleGrowsAboutTheTopLeftCornerAndKeepsAnAxisThatWouldOverflow)
{
    struct Row {
        RealRect frame;
        double factor;
        RealRect object, bounds;
        const char* calculation;
    } rows[] = {
        {{10, 10, 4010, 110}, 10.0, {100, 100, 40100, 1100}, {100, 100, 40100, 10100},
         "w 40000 > 32767 keeps 4000 pixels; h 1000: sy 10 about y 100"},
        {{10, 10, 60, 40}, 0.5, {100, 100, 600, 400}, {100, 100, 350, 250},
         "w 25, h 15: s 0.5 about (100, 100)"},
        {{10, 10, 35, 40}, 0.5, {100, 100, 350, 400}, {100, 100, 220, 250},
         "w round(12.5) = 12: sx 0.48, x2 100 + 120; h 15: sy 0.5"},
        {{10, 10, 60, 40}, 10.0, {100, 100, 600, 400}, {100, 100, 5100, 3100},
         "w 500, h 300: s 10"},
    };
    for (const auto& row : rows) {
        d.Objects.Clear();
        TLabelObject& r = AddRect(row.object.x1, row.object.y1, row.object.x2, row.object.y2);
        // The factor acts on the frame first, whose new size is rounded to whole pixels; the
        // object then scales by new size over old size. That is why a factor of 0.5 works as 12 /
        // 25 = 0.48 on a frame 25 pixels wide. Each axis is judged alone, so one may keep its size
        // while the other grows.
        ScaleSelected(d, row.frame, row.factor);
        EXPECT_EQ(r.Rec.Bounds.Value(), row.bounds) << row.calculation;
        EXPECT_EQ(PointListBounds(r), row.bounds) << row.calculation;
    }
}

TEST_F(TransformTest, ScaleIsOneUndoStep)
{
    AddRect(100, 100, 600, 400);
    AddRect(200, 200, 300, 300);
    ScaleSelected(d, frame, 2.0);
    // Objects scale about the frame's corner (100, 100), not about their own: 200 becomes 100 +
    // 100 x 2 = 300 and 300 becomes 500, so the distance between objects grows too.
    EXPECT_EQ(d.Objects.At(1).Rec.Bounds.Value(), (RealRect{300, 300, 500, 500}));
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.Value(), (RealRect{100, 100, 600, 400}));
    EXPECT_EQ(d.Objects.At(1).Rec.Bounds.Value(), (RealRect{200, 200, 300, 300}));
    // A second undo finds nothing, which shows that both objects were recorded in a single step.
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Undo Buffer Empty"});
}

} // namespace
} // namespace tabulon
