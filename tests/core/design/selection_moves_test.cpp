// Moving the selection without the mouse (the arrow keys, Align), Ctrl-click in the select
// tool, and the tool a new window starts with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "named_objects.h"

namespace tabulon::testing {
namespace {

using namespace design;
using ::testing::IsEmpty;

class SelectionMoves : public NamedObjects {
protected:
    // Three rectangles of different sizes, at whole inches and half inches (96 pixels an inch):
    // A (1000, 1000)-(2000, 1500), B (2500, 2000)-(3000, 3000), C (1500, 3500)-(2000, 4000).
    void ThreeApart()
    {
        Rect({96, 96}, {192, 144}, 'A');
        Rect({240, 192}, {288, 288}, 'B');
        Rect({144, 336}, {192, 384}, 'C');
    }
    bool Key(int key, uint32_t modifiers = kModNone)
    {
        const bool used = design->KeyPress(key, modifiers);
        Repaint();
        return used;
    }
    // The box's corners and every stored point moved alike.
    void ExpectPointsFollowTheBox(size_t i)
    {
        const RealRect b = Bounds(i);
        EXPECT_EQ(Object(i).Point(0).x, b.x1);
        EXPECT_EQ(Object(i).Point(0).y, b.y1);
        EXPECT_EQ(Object(i).Point(2).x, b.x2);
        EXPECT_EQ(Object(i).Point(2).y, b.y2);
    }
};

TEST_F(SelectionMoves, ANewWindowStartsWithTheSelectToolAndAClickSelects)
{
    EXPECT_EQ(design->ActiveTool(), kToolSelect);
    EXPECT_EQ(doc.CurrentToolIndex, kToolSelect);
    // An object that came with a layout: no tool command before the click.
    auto o = NewObject(okRectangle, 1000, 1000, 2000, 1500, 4, 12);
    o->Rec.StyleIndex = 0;
    doc.Objects.Append(std::move(o));
    Click({144, 120});
    EXPECT_EQ(Object(0).Rec.Flags & kSelectedFlag, kSelectedFlag);
    EXPECT_TRUE(design->IsCommandEnabled(cmCut));
}

TEST_F(SelectionMoves, AnArrowKeyMovesTheSelectionOneGridStepOrWithShiftOnePixelAsOneUndoStep)
{
    struct Row {
        int key;
        uint32_t modifiers;
        double gridX;  // the grid spacing in world units, both axes
        RealRect expected;
    };
    // From (1000, 1000)-(2000, 1500). One pixel at 100 % is what a drag of one pixel moves:
    // pixel 96 is 1000, pixel 97 is round(97 x 1000 / 96) = 1010 and pixel 95 is 990.
    const Row rows[] = {
        {kKeyRight, kModNone, 250, {1250, 1000, 2250, 1500}},
        {kKeyLeft, kModNone, 250, {750, 1000, 1750, 1500}},
        {kKeyDown, kModNone, 250, {1000, 1250, 2000, 1750}},
        {kKeyUp, kModNone, 250, {1000, 750, 2000, 1250}},
        {kKeyRight, kModShift, 250, {1010, 1000, 2010, 1500}},
        {kKeyLeft, kModShift, 250, {990, 1000, 1990, 1500}},
        {kKeyDown, kModShift, 250, {1000, 1010, 2000, 1510}},
        {kKeyUp, kModShift, 250, {1000, 990, 2000, 1490}},
        // A sixteenth of an inch is 62.5 world units; objects keep whole numbers.
        {kKeyRight, kModNone, 62.5, {1062, 1000, 2062, 1500}},
        // Ctrl changes nothing: a grid step.
        {kKeyDown, kModControl, 250, {1000, 1250, 2000, 1750}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "key " << r.key << " modifiers " << r.modifiers << " grid " << r.gridX);
        doc.Objects.Clear();
        doc.UndoRing = TUndoRing{};
        doc.GridX = doc.GridY = r.gridX;
        Rect({96, 96}, {192, 144}, 'A');
        Select("A");
        doc.Modified = 0;
        EXPECT_TRUE(Key(r.key, r.modifiers));
        EXPECT_EQ(Bounds(0), r.expected);
        ExpectPointsFollowTheBox(0);
        EXPECT_EQ(doc.Modified, 1);
        // The selection stays, framed where it went.
        EXPECT_EQ(Selected(), "A");
        EXPECT_EQ(doc.SelectionWorld, r.expected);
        Tool(cmUndo);
        EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
        Tool(cmRedo);
        EXPECT_EQ(Bounds(0), r.expected);
    }
}

TEST_F(SelectionMoves, PixelNudgesStayOnThePixelsADragReaches)
{
    Rect({96, 96}, {192, 144}, 'A');
    Select("A");
    for (int i = 0; i < 24; ++i) Key(kKeyRight, kModShift);
    EXPECT_EQ(WorldToCanvasX(doc, Bounds(0).x1), 96 + 24);
    EXPECT_EQ(Bounds(0).x1, 1250);
}

TEST_F(SelectionMoves, EveryKeyPressIsItsOwnStepAndMovesEverySelectedObject)
{
    ThreeApart();
    Select("AC");
    Key(kKeyRight);
    Key(kKeyDown);
    EXPECT_EQ(Bounds(0), (RealRect{1250, 1250, 2250, 1750}));
    EXPECT_EQ(Bounds(1), (RealRect{2500, 2000, 3000, 3000}));
    EXPECT_EQ(Bounds(2), (RealRect{1750, 3750, 2250, 4250}));
    Tool(cmUndo);
    EXPECT_EQ(Bounds(0), (RealRect{1250, 1000, 2250, 1500}));
    EXPECT_EQ(Bounds(2), (RealRect{1750, 3500, 2250, 4000}));
    Tool(cmUndo);
    EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
    EXPECT_EQ(Bounds(2), (RealRect{1500, 3500, 2000, 4000}));
    EXPECT_EQ(Order(), "ABC");
}

TEST_F(SelectionMoves, KeysThatMoveNothingAreLeftToTheWindowAndRecordNoStep)
{
    ThreeApart();
    Select("");
    EXPECT_FALSE(Key(kKeyRight));
    Select("A");
    EXPECT_FALSE(Key(kKeyNone));
    // While the button is down the gesture keeps the selection.
    design->MousePress({144, 120}, kModNone);
    EXPECT_FALSE(design->KeyPress(kKeyLeft, kModNone));
    design->MouseRelease({144, 120}, kModNone);
    Repaint();
    EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
    // Undo takes back the last creation, C's.
    Tool(cmUndo);
    EXPECT_EQ(Order(), "AB");
    EXPECT_THAT(ui.messages, IsEmpty());
}

TEST_F(SelectionMoves, CtrlClickTogglesAnObjectInTheSelectionAndCtrlDragAddsWhatLiesInside)
{
    ThreeApart();
    Tool(cmSelectTool);
    Click({144, 120});
    EXPECT_EQ(Selected(), "A");
    Click({168, 360}, kModControl);
    EXPECT_EQ(Selected(), "AC");
    EXPECT_EQ(doc.SelectionWorld, (RealRect{1000, 1000, 2000, 4000}));
    EXPECT_TRUE(design->IsCommandEnabled(cmCut));
    // On empty canvas Ctrl-click keeps the selection; without Ctrl it drops it.
    Click({600, 600}, kModControl);
    EXPECT_EQ(Selected(), "AC");
    // Inside the frame a plain press would move the frame; with Ctrl it adds B.
    Click({264, 240}, kModControl);
    EXPECT_EQ(Selected(), "ABC");
    EXPECT_EQ(Bounds(1), (RealRect{2500, 2000, 3000, 3000}));
    // A second Ctrl-click takes an object out again.
    Click({144, 120}, kModControl);
    EXPECT_EQ(Selected(), "BC");
    EXPECT_EQ(doc.SelectionWorld, (RealRect{1500, 2000, 3000, 4000}));
    Click({168, 360}, kModControl);
    Click({264, 240}, kModControl);
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(design->IsCommandEnabled(cmCut));
    // A Ctrl-drag adds the objects inside the area to those selected.
    Click({144, 120});
    Drag({{130, 170}, {200, 300}, {300, 400}}, kModControl);
    EXPECT_EQ(Selected(), "ABC");
    // Nothing was recorded: Undo takes back C's creation.
    Tool(cmUndo);
    EXPECT_EQ(Order(), "AB");
}

TEST_F(SelectionMoves, AlignLinesTheSelectedObjectsUpOnTheBoxAroundThemAsOneStep)
{
    struct Row {
        int command;
        bool horizontal;  // the axis that moves; the other stays
        double a1, a2, b1, b2, c1, c2;
    };
    // The box around all three: x 1000..3000 (centre 2000), y 1000..4000 (middle 2500).
    const Row rows[] = {
        {cmAlignLeft, true, 1000, 2000, 1000, 1500, 1000, 1500},
        {cmAlignCenter, true, 1500, 2500, 1750, 2250, 1750, 2250},
        {cmAlignRight, true, 2000, 3000, 2500, 3000, 2500, 3000},
        {cmAlignTop, false, 1000, 1500, 1000, 2000, 1000, 1500},
        {cmAlignMiddle, false, 2250, 2750, 2000, 3000, 2250, 2750},
        {cmAlignBottom, false, 3500, 4000, 3000, 4000, 3500, 4000},
    };
    const RealRect before[] = {{1000, 1000, 2000, 1500}, {2500, 2000, 3000, 3000}, {1500, 3500, 2000, 4000}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.command);
        doc.Objects.Clear();
        doc.UndoRing = TUndoRing{};
        ThreeApart();
        Select("ABC");
        EXPECT_TRUE(design->IsCommandEnabled(r.command));
        doc.Modified = 0;
        Tool(r.command);
        const double ends[3][2] = {{r.a1, r.a2}, {r.b1, r.b2}, {r.c1, r.c2}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            RealRect expected = before[i];
            if (r.horizontal) {
                expected.x1 = ends[i][0];
                expected.x2 = ends[i][1];
            } else {
                expected.y1 = ends[i][0];
                expected.y2 = ends[i][1];
            }
            EXPECT_EQ(Bounds(i), expected);
            ExpectPointsFollowTheBox(i);
        }
        EXPECT_EQ(doc.Modified, 1);
        EXPECT_EQ(Selected(), "ABC");
        Tool(cmUndo);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Bounds(i), before[i]);
        Tool(cmUndo);
        EXPECT_EQ(Order(), "AB");
    }
}

TEST_F(SelectionMoves, AlignWantsTwoSelectedObjects)
{
    ThreeApart();
    const int aligns[] = {cmAlignLeft, cmAlignCenter, cmAlignRight, cmAlignTop, cmAlignMiddle, cmAlignBottom};
    for (const char* selection : {"", "B", "AB"}) {
        SCOPED_TRACE(selection);
        Select(selection);
        for (int command : aligns) EXPECT_EQ(design->IsCommandEnabled(command), std::string(selection).size() >= 2);
    }
    // With one selected the command changes nothing and records nothing.
    Select("B");
    doc.Modified = 0;
    Tool(cmAlignLeft);
    EXPECT_EQ(Bounds(1), (RealRect{2500, 2000, 3000, 3000}));
    EXPECT_EQ(doc.Modified, 0);
    // Objects already in line are no step either: Undo takes back C's creation.
    Select("AC");
    Tool(cmAlignRight);
    Tool(cmUndo);
    EXPECT_EQ(Order(), "AB");
    EXPECT_THAT(ui.messages, IsEmpty());
}

} // namespace
} // namespace tabulon::testing
