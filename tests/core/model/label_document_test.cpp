/*
 * Exercises a label document from creation to reset: adding objects, sharing styles, selecting,
 * undoing and starting the next document. Objects enter through CreateObject, which takes a box
 * and points in canvas pixels, stores them in world units, gives the object a style index and
 * records an undo step. The fixture starts each test from a new document with a fixed screen
 * density. Several tests put DbFieldsChanged back to 0 midway, because creating or querying a
 * database field sets it as a side effect.
 */
#include "core/model/label_document.h"

#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/model/geometry.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

// A document on a 100 pixels-per-inch screen, so that one canvas pixel is exactly ten world
// units at 100 % and the expectations can be checked by hand.
class DocumentTest : public ::testing::Test {
protected:
    // NewDocument comes first because it sets the startup state, and the density is set before
    // ResetPageView so that the page view is made for it. At 100 pixels an inch and ten units a
    // pixel, an inch is 1000 world units.
    void SetUp() override
    {
        NewDocument(d);
        d.ScreenPpiX = d.ScreenPpiY = 100.0;
        ResetPageView(d, 8.5, 11.0);
    }

    // The rectangle tool's object: corners in drag order, box ordered, all in canvas pixels.
    TLabelObject* DragRectangle(double sx, double sy, double ex, double ey)
    {
        const RealRect box = OrderedRect({sx, sy}, {ex, ey});
        // The callback writes pixel coordinates. CreateObject converts the points together with
        // the box, so a callback that wrote world units would have them scaled a second time.
        return CreateObject(d, okRectangle, box, 4, kPointSize, [&](TLabelObject& o) {
            o.SetPoint(0, sx, sy);
            o.SetPoint(1, ex, sy);
            o.SetPoint(2, ex, ey);
            o.SetPoint(3, sx, ey);
        });
    }

    TLabelDocument d;
    // Collects the messages the document code would show, so a test can check both that one
    // appeared and that none did.
    ScriptedUi ui;
};

TEST_F(DocumentTest, EqualStylesAreStoredOnce)
{
    EXPECT_TRUE(d.StyleList.empty());
    TLabelObject* a = DragRectangle(10, 10, 20, 20);
    TLabelObject* b = DragRectangle(30, 30, 40, 40);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(d.StyleList.size(), 1u);  // the first object made CurrentStyle entry 0
    EXPECT_EQ(a->Rec.StyleIndex, 0);
    EXPECT_EQ(b->Rec.StyleIndex, 0);
    EXPECT_EQ(d.StyleList[0], StartupStyle());

    // A byte after the face name's terminator is part of the style.
    d.CurrentStyle.Font.FaceName[30] = 0x41;
    TLabelObject* c = DragRectangle(50, 50, 60, 60);
    ASSERT_EQ(d.StyleList.size(), 2u);
    EXPECT_EQ(c->Rec.StyleIndex, 1);

    // Back to the first style: found again, not added.
    d.CurrentStyle = StartupStyle();
    // Called directly, without creating an object, it moves CurrentStyleIndex from 1 back to 0.
    // Changing CurrentStyle alone does not say which list entry matches it.
    FindOrAddStyle(d);
    EXPECT_EQ(d.CurrentStyleIndex, 0);
    EXPECT_EQ(d.StyleList.size(), 2u);
}

TEST_F(DocumentTest, ARectangleDraggedBackwardsHasOrderedBoundsAndCornersInDragOrder)
{
    // From canvas (60, 40) to (10, 10): ten world units a pixel.
    TLabelObject* r = DragRectangle(60, 40, 10, 10);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Rec.Bounds.Value(), (RealRect{100, 100, 600, 400}));
    // The first corner is where the drag began, pixel (60, 40), and the others go round from
    // there. Sorting them like the box would lose the drag direction.
    const TPoint2 corners[] = {{600, 400}, {100, 400}, {100, 100}, {600, 100}};
    ASSERT_EQ(PointCount(*r), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r->Point(i).x, corners[i].x) << i;
        EXPECT_EQ(r->Point(i).y, corners[i].y) << i;
    }
}

TEST_F(DocumentTest, CreationConvertsPixelsToWorldUnitsAndRecordsOneUndoStep)
{
    // Scrolled by (1000, 2000) world units at 200 %: five world units a pixel.
    d.Zoom = 2.0;
    d.ViewWindow.X1 = 1000;
    d.ViewWindow.Y1 = 2000;
    // Called after the zoom and the window origin are set, so that the mapping used by
    // CreateObject below reflects both.
    ApplyZoom(d);
    auto* line = CreateObject(d, okLine, {10, 3, 21, 8}, 2, kPointSize, [](TLabelObject& o) {
        // The line runs from bottom left to top right, so its points keep y = 2040 before 2015
        // while the box has 2015 first.
        o.SetPoint(0, 10, 8);
        o.SetPoint(1, 21, 3);
    });
    ASSERT_NE(line, nullptr);
    // x: 1000 + 5 px (10 -> 1050, 21 -> 1105); y: 2000 + 5 py.
    EXPECT_EQ(line->Rec.Bounds.Value(), (RealRect{1050, 2015, 1105, 2040}));
    EXPECT_EQ(line->Point(0).x, 1050);
    EXPECT_EQ(line->Point(0).y, 2040);
    EXPECT_EQ(line->Point(1).x, 1105);
    EXPECT_EQ(line->Point(1).y, 2015);
    EXPECT_EQ(line->Rec.StyleIndex, d.CurrentStyleIndex);
    EXPECT_EQ(line->Rec.Flags, 0);

    ASSERT_EQ(d.Objects.Count(), 1u);
    // One Undo takes the object away again, and the empty message list shows that the ring did
    // have a step to undo.
    d.UndoRing.Undo(d, ui);
    EXPECT_TRUE(d.Objects.Empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentTest, CreationWithoutADataBlockAddsNothing)
{
    // 6000 points of 12 bytes make 72000 bytes, over the limit below which NewObject makes a
    // block, so there is nothing to add and the result is null.
    EXPECT_EQ(CreateObject(d, okPolygon, {0, 0, 1, 1}, 6000, kPointSize, nullptr), nullptr);
    EXPECT_TRUE(d.Objects.Empty());
    EXPECT_EQ(d.UndoRing.Current(), 0);  // no undo step either
}

TEST_F(DocumentTest, ADatabaseFieldMarksTheFieldsChanged)
{
    CreateObject(d, okDBField, {0, 0, 10, 10}, kDbFieldBlockSize, 1, nullptr);
    EXPECT_EQ(d.DbFieldsChanged, 1);
    d.DbFieldsChanged = 0;
    CreateObject(d, okText, {0, 0, 10, 10}, kTextBlockSize, 1, nullptr);
    EXPECT_EQ(d.DbFieldsChanged, 0);
}

TEST_F(DocumentTest, IsSelectedNeedsTheBitAndABlockAndMarksDatabaseFields)
{
    auto* field = CreateObject(d, okDBField, {0, 0, 10, 10}, kDbFieldBlockSize, 1, nullptr);
    auto* rect = DragRectangle(0, 0, 5, 5);
    // Creating the field above has already set the mark, so it is cleared to let the checks below
    // see only what IsSelected does.
    d.DbFieldsChanged = 0;
    EXPECT_FALSE(IsSelected(d, *field));
    EXPECT_EQ(d.DbFieldsChanged, 0);
    rect->Rec.Flags = kSelectedFlag;
    EXPECT_TRUE(IsSelected(d, *rect));
    EXPECT_EQ(d.DbFieldsChanged, 0);
    // The query itself changes the document: asking about a selected database field sets
    // DbFieldsChanged, while an unselected field or a selected rectangle leaves it alone.
    field->Rec.Flags = kSelectedFlag;
    EXPECT_TRUE(IsSelected(d, *field));
    EXPECT_EQ(d.DbFieldsChanged, 1);

    // An object built without NewObject has no data block, and the selected bit alone is then not
    // enough.
    TLabelObject blockless;
    blockless.Rec.Flags = kSelectedFlag;
    EXPECT_FALSE(IsSelected(d, blockless));

    DeselectAll(d);
    EXPECT_EQ(field->Rec.Flags, 0);
    EXPECT_EQ(rect->Rec.Flags, 0);
}

TEST_F(DocumentTest, NewDocumentStartsWithTheStartupStateAndInitKeepsStyleAndGrid)
{
    EXPECT_TRUE(d.Objects.Empty());
    EXPECT_TRUE(d.StyleList.empty());
    EXPECT_EQ(d.CurrentStyle, StartupStyle());
    EXPECT_EQ(d.GridX, 250.0);
    EXPECT_EQ(d.GridY, 250.0);
    EXPECT_EQ(d.ShowGrid, 0);
    EXPECT_EQ(d.SnapToGrid, 0);
    EXPECT_EQ(d.ShowLabelOutline, 1);
    EXPECT_EQ(d.Zoom, 1.0);
    EXPECT_EQ(d.DbLayout.LayoutSize, 604);
    EXPECT_EQ(d.DbLayout.RecordCount, 0) << "no records before a database is loaded";
    EXPECT_EQ(d.WorkLayoutName, "TEMPJUNK.LOF");
    EXPECT_EQ(d.WorkRecordName, "TEMPJUNK.LDB");
    EXPECT_EQ(d.WorkFieldLayoutName, "TEMPJUNK.LBG");

    // Work on the document, then start the next one the way New and Open do.
    int initCalls = 0;
    d.OnInit = [&] { ++initCalls; };
    DragRectangle(0, 0, 5, 5);
    // Each of these gets a value other than its startup one, so that the checks after InitDocument
    // can tell a reset field from one that is carried over.
    d.CurrentStyle.PenWidth = 7;
    d.GridX = 125.0;
    d.FileName = "/tmp/a.lof";
    d.Modified = 1;
    d.Zoom = 2.0;
    d.SelectionWorld = {1, 2, 3, 4};
    d.DbLayout.RecordLength = 40;
    d.CurrentRecord = 5;
    d.WorkLayoutName = "a.lof";
    d.ClipboardList.Append(NewObject(okLine, 0, 0, 0, 0, 2, kPointSize));
    // Disposing comes before InitDocument, so the objects, clipboard and styles of the old
    // document are gone when the next one starts.
    DisposeDocumentContent(d);
    InitDocument(d);
    EXPECT_EQ(initCalls, 1);
    EXPECT_TRUE(d.Objects.Empty());
    EXPECT_TRUE(d.ClipboardList.Empty());
    EXPECT_TRUE(d.StyleList.empty());
    EXPECT_EQ(d.FileName, "");
    EXPECT_EQ(d.Modified, 0);
    EXPECT_EQ(d.Zoom, 1.0);
    EXPECT_EQ(d.SelectionWorld, RealRect{});
    EXPECT_EQ(d.DbLayout, TDbLayout{});
    EXPECT_EQ(d.CurrentRecord, 0);
    EXPECT_EQ(d.WorkLayoutName, "TEMPJUNK.LOF");
    EXPECT_EQ(d.CurrentStyle.PenWidth, 7);  // carried over
    EXPECT_EQ(d.GridX, 125.0);              // carried over
    // The rectangle drawn earlier left an undo step in the old ring. The message shows that the
    // step did not outlive the reset.
    d.UndoRing.Undo(d, ui);                 // a new, empty ring
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Undo Buffer Empty"});
}

} // namespace
} // namespace tabulon
