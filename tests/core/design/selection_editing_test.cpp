// The select tool and the Edit menu through the controller.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/design/clipboard_bytes.h"
#include "core/model/view_mapping.h"
#include "named_objects.h"
#include "support/temp_dir.h"

namespace tabulon::testing {
namespace {

using namespace design;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Drives selecting, moving, stacking, the clipboard and undo through the controller, and reads the
// outcome as strings of letters in list order, where the first object is the lowest in the stack.
// Commands act on objects whose selected bit is set; Select writes those bits and repaints, since
// the paint turns them into the visible selection and its frame. Undo steps are counted exactly,
// so drawing an object, moving it or reordering the list matters to what the next Undo takes back.
// Message box answers are queued before the command that asks, and ui.messages or ui.Texts() shows
// whether it asked.
class SelectionEditing : public NamedObjects {};

TEST_F(SelectionEditing, AClickSelectsTheLowestAndShiftClickCyclesUpAndRoundTheStack)
{
    Rect({96, 96}, {192, 192}, 'A');
    Rect({120, 120}, {216, 216}, 'B');
    Rect({144, 144}, {240, 240}, 'C');
    Tool(cmSelectTool);
    // (160, 160) lies inside all three rectangles. A plain click takes the first in the list, and
    // a Shift click goes on from the selected one, from C round to A again.
    Click({160, 160});
    EXPECT_EQ(Selected(), "A");
    EXPECT_TRUE(design->IsCommandEnabled(cmCut));
    for (const char* expected : {"B", "C", "A", "B"}) {
        SCOPED_TRACE(expected);
        Click({160, 160}, kModShift);
        EXPECT_EQ(Selected(), expected);
    }
    // A click on empty canvas drops the selection and grays the editing commands.
    Click({600, 600});
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(design->IsCommandEnabled(cmCut));
}

TEST_F(SelectionEditing, TheEditingCommandsAreGrayedWithoutASelectionAndPasteWithoutACopy)
{
    // What a state of the window gives each command: E the editing commands, P Paste.
    const int editing[] = {cmCut, cmCopy, cmClear, cmBringToFront, cmSendToBack, cmFlipVertical,
                           cmFlipHorizontal, cmScale};
    // Paste is passed apart from the editing commands, as the two don't follow the same state:
    // copying turns one off and the other on.
    auto expect = [&](bool e, bool p) {
        for (int c : editing) EXPECT_EQ(design->IsCommandEnabled(c), e) << c;
        EXPECT_EQ(design->IsCommandEnabled(cmPaste), p);
        // These never depend on the selection.
        for (int c : {cmSelectAll, cmUndo, cmRedo, cmColorPalette, cmFonts, cmZoomIn, cmRectangleTool}) {
            EXPECT_TRUE(design->IsCommandEnabled(c)) << c;
        }
    };
    {
        SCOPED_TRACE("a new canvas");
        expect(false, false);
    }
    Rect({96, 96}, {192, 144}, 'A');
    Tool(cmSelectTool);
    {
        SCOPED_TRACE("a click on the object");
        Click({150, 120});
        expect(true, false);
    }
    {
        SCOPED_TRACE("copied: the marks are gone, the buffer holds the object");
        // Copying drops the selection, so Cut and the others are grayed again just as Paste
        // becomes available.
        Tool(cmCopy);
        expect(false, true);
    }
    {
        SCOPED_TRACE("another tool with nothing selected");
        Tool(cmRectangleTool);
        // With no selection to take away, changing the tool leaves Paste alone; compare the change
        // after Select All below.
        expect(false, true);
    }
    Tool(cmSelectTool);
    {
        SCOPED_TRACE("select all");
        Tool(cmSelectAll);
        expect(true, true);
    }
    {
        SCOPED_TRACE("another tool takes the selection marks and Paste with them");
        Tool(cmRectangleTool);
        // The buffer still holds the object here. Paste is grayed because the tool change took a
        // selection with it, and it comes back with the next click on empty canvas.
        expect(false, false);
    }
    Tool(cmSelectTool);
    {
        SCOPED_TRACE("a click on empty canvas: Paste follows the buffer again");
        Click({600, 600});
        expect(false, true);
    }
    {
        SCOPED_TRACE("a drag around the object");
        Drag({{80, 80}, {300, 300}});
        expect(true, true);
    }
    {
        SCOPED_TRACE("cleared");
        Tool(cmClear);
        // Clear removes the object without touching the buffer, so Paste stays enabled with
        // nothing left on the canvas.
        expect(false, true);
    }
}

TEST_F(SelectionEditing, ADragOverEmptyCanvasSelectsWhatLiesInside)
{
    FourInARow();
    Tool(cmSelectTool);
    // The drag ends as a box from (45, 5) to (125, 45). B at 50 to 80 and C at 90 to 120 lie
    // wholly inside; A ends at 40 and D starts at 130. At the middle point, x = 100, C is still
    // partly outside, so the end point is what counts.
    Drag({{45, 5}, {100, 30}, {125, 45}});
    EXPECT_EQ(Selected(), "BC");
    // The frame is the box around both.
    EXPECT_EQ(doc.SelectionWorld, (RealRect{CanvasToWorldX(doc, 50), CanvasToWorldY(doc, 10),
                                            CanvasToWorldX(doc, 120), CanvasToWorldY(doc, 40)}));
}

TEST_F(SelectionEditing, ARectangleDrawnMovedResizedUndoneRedoneAndSaved)
{
    fixtures::TempDir dir;
    Rect({96, 96}, {192, 144}, 'A');
    // 96 pixels are 1000 units at 100 %, so 192 and 144 become 2000 and 1500.
    EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
    Tool(cmSelectTool);
    // The click has to come first: a drag moves the object only when it starts inside the frame of
    // a selection, and on empty canvas it would select instead.
    Click({144, 120});
    Drag({{144, 120}, {156, 132}, {168, 144}});  // inside the frame: a move of 24 pixels
    EXPECT_EQ(Bounds(0), (RealRect{1250, 1250, 2250, 1750}));
    // After the move the frame runs from (120, 120) to (216, 168), so this press hits its corner.
    // 24 pixels more add 250 units to the right and bottom edges and leave the top-left corner
    // where it was.
    Drag({{216, 168}, {240, 192}});  // the bottom-right handle
    EXPECT_EQ(Bounds(0), (RealRect{1250, 1250, 2500, 2000}));
    // The object's points must be resized along with its bounds; the bounds alone would pass the
    // check above.
    EXPECT_EQ(Object(0).Point(2).x, 2500);

    // Undo takes back the resize and not the move, so each drag is a step of its own, however many
    // mouse moves it had.
    Tool(cmUndo);
    EXPECT_EQ(Bounds(0), (RealRect{1250, 1250, 2250, 1750}));
    Tool(cmRedo);
    EXPECT_EQ(Bounds(0), (RealRect{1250, 1250, 2500, 2000}));

    // With a name in place no file answer is queued for Save. The file is written from the state
    // after the redo.
    doc.FileName = dir.File("ONE.LOF");
    EXPECT_EQ(doc.Modified, 1);
    Tool(cmSave);
    EXPECT_EQ(doc.Modified, 0);
    const std::vector<uint8_t> bytes = fixtures::ReadBytes(doc.FileName);
    // Header, one style, one 40-byte record, the four corners as 12-byte points.
    ASSERT_EQ(bytes.size(), 202u + 94 + 40 + 48);
    const size_t r = 202 + 94;
    // The record opens with two 16-bit numbers, low byte first: 48 bytes of points and 4 points,
    // followed by the kind.
    EXPECT_THAT(std::vector<uint8_t>(bytes.begin() + r, bytes.begin() + r + 5), ElementsAre(48, 0, 4, 0, okRectangle));
    // The bounds as 48-bit reals, worked by hand: 1250 = 1.220703125 x 2^10, exponent byte
    // 129 + 10, fraction .0011100010; 2500 one exponent up; 2000 = 1.953125 x 2^10.
    const std::vector<uint8_t> r1250{0x8B, 0, 0, 0, 0x40, 0x1C}, r2500{0x8C, 0, 0, 0, 0x40, 0x1C},
        r2000{0x8B, 0, 0, 0, 0x00, 0x7A};
    std::vector<uint8_t> bounds;
    // The edges go in the order left, top, right, bottom. The low bytes of the fraction come
    // first: for 1250 it is 0.220703125 x 128 = 28.25, so the last byte is 28, 0x1C, and the
    // quarter is the 0x40 before it.
    for (const auto* v : {&r1250, &r1250, &r2500, &r2000}) bounds.insert(bounds.end(), v->begin(), v->end());
    EXPECT_THAT(std::vector<uint8_t>(bytes.begin() + r + 16, bytes.begin() + r + 40), ElementsAreArray(bounds));
    // The third corner, the one the drag ended at: (2500, 2000).
    const size_t p2 = r + 40 + 2 * 12;
    std::vector<uint8_t> corner(r2500);
    corner.insert(corner.end(), r2000.begin(), r2000.end());
    EXPECT_THAT(std::vector<uint8_t>(bytes.begin() + p2, bytes.begin() + p2 + 12), ElementsAreArray(corner));
}

TEST_F(SelectionEditing, CutAndPasteReverseTheStackingAndEachPastedObjectIsOneUndoStep)
{
    Rect({10, 10}, {40, 40}, 'A');
    Rect({50, 10}, {80, 40}, 'B');
    Rect({90, 10}, {120, 40}, 'C');
    Select("AC");
    Tool(cmCut);
    EXPECT_EQ(Order(), "B");
    // The flag tells the caller that the buffer has new contents to pass on; reading it also
    // clears it.
    EXPECT_TRUE(design->TakeClipboardChange());
    EXPECT_TRUE(design->IsCommandEnabled(cmPaste));
    Tool(cmPaste);
    // Paste starts the placing, and the drag carries the frame to where the button is released.
    Drag({{200, 200}, {300, 300}});
    EXPECT_EQ(Order(), "BCA");
    // The pasted copies are the selection, moved by the frame: its corner is at the mouse.
    EXPECT_EQ(Selected(), "CA");
    // The frame of A and C began at x = 10. With its corner at 300, A lands on 300 and C, 80
    // pixels further right, on 380. C comes first because the order is reversed.
    EXPECT_EQ(WorldToCanvasX(doc, Bounds(1).x1), 380);
    EXPECT_EQ(WorldToCanvasX(doc, Bounds(2).x1), 300);
    // Two undos remove the pasted objects one at a time, the last one first. The third brings back
    // both cut objects at once, at their old places in the list.
    Tool(cmUndo);
    EXPECT_EQ(Order(), "BC");
    Tool(cmUndo);
    EXPECT_EQ(Order(), "B");
    Tool(cmUndo);
    EXPECT_EQ(Order(), "ABC");
}

TEST_F(SelectionEditing, BringToFrontAndSendToBackAreUndoStepsThatKeepTheOlderStepsValid)
{
    struct Row {
        int command;
        const char* order;
        const char* selected;  // in list order: the moved objects keep their selected bits
    };
    // The start of the list is the back of the stack. Sending B and D back puts them there in
    // reversed order, DB, while bringing them to the front keeps BD.
    const Row rows[] = {{cmSendToBack, "DBAC", "DB"}, {cmBringToFront, "ACBD", "BD"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.command);
        doc.Objects.Clear();
        // The ring is emptied with the list, as steps left from the first row would refer to
        // objects that are gone.
        doc.UndoRing = TUndoRing{};
        FourInARow();
        // An older step that names B by its index: B moved 20 pixels to the right and down.
        Tool(cmSelectTool);
        Click({65, 25});
        Drag({{65, 25}, {75, 35}, {85, 45}});
        const RealRect movedB = Bounds(1);
        // The move must really have happened, or the later check that Undo restores the old place
        // would prove nothing.
        ASSERT_NE(movedB, (RealRect{CanvasToWorldX(doc, 50), CanvasToWorldY(doc, 10), CanvasToWorldX(doc, 80),
                                    CanvasToWorldY(doc, 40)}));
        Select("BD");
        Tool(r.command);
        EXPECT_EQ(Order(), r.order);
        EXPECT_EQ(Selected(), r.selected);

        // The reordering is undone first, which puts B back at index 1. The older move step names
        // B by that index and would shift another object if the order weren't restored exactly.
        Tool(cmUndo);
        EXPECT_EQ(Order(), "ABCD");
        EXPECT_EQ(Bounds(1), movedB);
        Tool(cmUndo);
        EXPECT_EQ(Order(), "ABCD");
        EXPECT_EQ(Bounds(1), (RealRect{CanvasToWorldX(doc, 50), CanvasToWorldY(doc, 10), CanvasToWorldX(doc, 80),
                                       CanvasToWorldY(doc, 40)}));
        // The third step back is the drawing of D, the last of the four rectangles.
        Tool(cmUndo);
        EXPECT_EQ(Order(), "ABC");

        // The redos run the other way: D is drawn, B moved, and the list reordered.
        Tool(cmRedo);
        Tool(cmRedo);
        Tool(cmRedo);
        EXPECT_EQ(Order(), r.order);
        // B is looked up in the expected string, since its index is no longer 1 after the
        // reordering.
        EXPECT_EQ(Bounds(std::string(r.order).find('B')), movedB);
        EXPECT_THAT(ui.messages, IsEmpty());
    }
}

TEST_F(SelectionEditing, AnOrderThatStaysAsItWasIsNoUndoStep)
{
    FourInARow();
    Select("D");
    // D is already the topmost. A step stored here would make the next Undo seem to do nothing.
    Tool(cmBringToFront);
    EXPECT_EQ(Order(), "ABCD");
    // Undo takes back the step before: D's creation.
    Tool(cmUndo);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_THAT(ui.messages, IsEmpty());
}

TEST_F(SelectionEditing, WhileTheDatabaseHoldsRecordsTheFieldsKeepTheirOrder)
{
    Tool(cmFastAddress);
    // This one click places seven fields, indexes 0 to 6, so the rectangle drawn next is index 7.
    Click({10, 200});
    Rect({10, 10}, {40, 40}, 'R');
    // Set once the fields are in place, because adding a field is refused while there are records.
    doc.DbHasRecords = 1;
    // "Zip" (the last field) to the back: the rectangle may move, the fields not among themselves.
    Object(6).Rec.Flags = kSelectedFlag;
    Object(7).Rec.Flags = kSelectedFlag;
    Repaint();
    ui.answers.push_back(MbResult::Ok);
    Tool(cmSendToBack);
    // The command is carried out in part: the rectangle goes to the back, Zip stays behind the
    // other fields, and one message reports it.
    EXPECT_EQ(Object(0).Kind(), okRectangle);
    std::vector<std::string> names;
    for (const auto& o : doc.Objects) {
        if (o->Kind() == okDBField) names.push_back(ReadDbFieldParams(o->Data).Name.Text());
    }
    EXPECT_THAT(names, ElementsAre("First Name", "Last  Name", "Address 1", "Address 2", "City", "State", "Zip"));
    ASSERT_THAT(ui.messages, SizeIs(1));
    EXPECT_EQ(ui.messages[0].text, "Database field can not be changed\n\rin a non-empty database file:\n\rTEMPJUNK.LDB");
    // The new order is undone like any step: it adds and removes no field.
    Tool(cmUndo);
    EXPECT_EQ(Object(7).Kind(), okRectangle);
    EXPECT_EQ(Object(6).Kind(), okDBField);
    // Still the one message from before: undoing the order raised no second one.
    EXPECT_THAT(ui.messages, SizeIs(1));
}

TEST_F(SelectionEditing, NothingAddsOrRemovesAFieldWhileTheDatabaseHoldsRecords)
{
    Rect({10, 10}, {40, 40}, 'R');
    Tool(cmDbFieldTool);
    TDbFieldParams field = state.Dialogs.DbFieldForm;
    field.Name.SetText("Zip");
    ui.dbFields.push_back(field);
    Click({100, 100});
    ASSERT_EQ(doc.Objects.Count(), 2u);
    doc.DbHasRecords = 1;

    // Undo would remove the field: refused.
    ui.answers.push_back(MbResult::Ok);
    Tool(cmUndo);
    EXPECT_EQ(doc.Objects.Count(), 2u);
    // Cut removes the rectangle and reports the field, which stays.
    Select("R");
    // Set after Select, which rewrites the bit of every object in the list. Both objects are now
    // marked, so Cut meets one it may take and one it must leave.
    Object(1).Rec.Flags = kSelectedFlag;
    ui.answers.push_back(MbResult::Ok);
    Tool(cmCut);
    ASSERT_EQ(doc.Objects.Count(), 1u);
    EXPECT_EQ(Object(0).Kind(), okDBField);
    EXPECT_EQ(doc.ClipboardList.Count(), 1u);
    // A clipboard holding a field is not pasted.
    doc.ClipboardList.Append(CopyObject(Object(0), 0));
    Tool(cmPaste);
    ui.answers.push_back(MbResult::Ok);
    Click({300, 300});
    EXPECT_EQ(doc.Objects.Count(), 1u);
    // One message each for the undo, the cut and the paste.
    EXPECT_THAT(ui.Texts(), SizeIs(3));
}

TEST_F(SelectionEditing, CutAndCopyWithNothingToCopyLeaveTheClipboard)
{
    Rect({10, 10}, {40, 40}, 'A');
    Select("A");
    Tool(cmCopy);
    ASSERT_EQ(doc.ClipboardList.Count(), 1u);
    const RealRect frame = doc.ClipboardFrame;
    // Clears the change raised by the copy, so that the false at the end speaks for the two
    // commands after it.
    design->TakeClipboardChange();
    Select("");
    // One answer serves two commands: together they raise a single message, and the other one
    // stays silent.
    ui.answers.push_back(MbResult::Ok);
    Tool(cmCut);
    Tool(cmCopy);
    EXPECT_THAT(ui.Texts(), ElementsAre("Nothing selected"));
    EXPECT_EQ(doc.ClipboardList.Count(), 1u);
    EXPECT_EQ(doc.ClipboardFrame, frame);
    EXPECT_FALSE(design->TakeClipboardChange());
}

TEST_F(SelectionEditing, TheClipboardTravelsAsLayoutBytes)
{
    Rect({96, 96}, {192, 144}, 'A');
    Select("A");
    Tool(cmCopy);
    const std::vector<uint8_t> bytes = design->ClipboardBytes();
    ASSERT_FALSE(bytes.empty());

    // Another running program receives them, with a style list of its own.
    ScriptedUi otherUi;
    TProgramState other(otherUi);
    // The receiver's list holds one style, so the sender's index means nothing there. The style
    // has to travel with the object and be matched or added by its values.
    other.Document.StyleList = {StartupStyle()};
    TDesignController otherDesign(other);
    EXPECT_TRUE(otherDesign.ReceiveClipboard(bytes));
    ASSERT_EQ(other.Document.ClipboardList.Count(), 1u);
    const TLabelObject& o = other.Document.ClipboardList.At(0);
    EXPECT_EQ(o.Kind(), okRectangle);
    EXPECT_EQ(o.Rec.Bounds.Value(), (RealRect{1000, 1000, 2000, 1500}));
    // Compares the styles themselves, as the two indexes may differ.
    EXPECT_EQ(other.Document.StyleList[size_t(o.Rec.StyleIndex)], doc.StyleList[size_t(Object(0).Rec.StyleIndex)]);
    // The frame is in the canvas pixels of the receiver, worked out from the bounds: 1000 units
    // are 96 pixels, 1500 are 144.
    EXPECT_EQ(other.Document.ClipboardFrame, (RealRect{96, 96, 192, 144}));
    EXPECT_TRUE(otherDesign.IsCommandEnabled(cmPaste));
    // Bytes that are no layout change nothing.
    const std::vector<uint8_t> junk(50, 7);
    EXPECT_FALSE(otherDesign.ReceiveClipboard(junk));
    EXPECT_EQ(other.Document.ClipboardList.Count(), 1u);
}

TEST_F(SelectionEditing, TheScaleFactorIsReadStrictly)
{
    struct Row {
        const char* text;
        const char* message;  // nullptr: accepted
    };
    // Both ends of the range are accepted. Text after the number, NaN, a value too large for a
    // double and an empty entry all count as no number, not as out of range.
    const Row rows[] = {
        {"0.1", nullptr},
        {"10", nullptr},
        {"10.01", "Scaling factor must be within 0.1 to 10"},
        {"0.09", "Scaling factor must be within 0.1 to 10"},
        {"2x", "number only. No text allowed."},
        {"nan", "number only. No text allowed."},
        {"1e999", "number only. No text allowed."},
        {"", "number only. No text allowed."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        doc.Objects.Clear();
        Rect({96, 96}, {192, 144}, 'A');
        Select("A");
        ui.scaleTexts.push_back(r.text);
        ui.messages.clear();
        // An answer is queued just for the rows that raise a message, so none is left over for the
        // next row.
        if (r.message) ui.answers.push_back(MbResult::Ok);
        Tool(cmScale);
        // The text typed is kept for the next opening, accepted or not.
        EXPECT_EQ(state.Settings.ScaleTextValue(), r.text);
        if (r.message) {
            EXPECT_THAT(ui.Texts(), ElementsAre(r.message));
            EXPECT_EQ(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
        } else {
            EXPECT_THAT(ui.messages, IsEmpty());
            // Both accepted factors differ from 1, so the bounds have to change.
            EXPECT_NE(Bounds(0), (RealRect{1000, 1000, 2000, 1500}));
        }
    }
}

TEST_F(SelectionEditing, FlippingTwiceRestoresEveryCoordinate)
{
    Rect({96, 96}, {192, 144}, 'A');
    // B lies off to one side, so the middle of the selection isn't the middle of A. A rectangle
    // mirrored about its own middle would keep its bounds, and the check that they change would
    // fail.
    Rect({200, 300}, {260, 330}, 'B');
    Select("AB");
    const RealRect a = Bounds(0), b = Bounds(1);
    for (int command : {cmFlipHorizontal, cmFlipVertical}) {
        SCOPED_TRACE(command);
        Tool(command);
        EXPECT_NE(Bounds(0), a);
        Tool(command);
        // Compared exactly: a rounding error in either flip would show here and grow with repeated
        // flips. The selection survives the first flip, or the second would have nothing to act
        // on.
        EXPECT_EQ(Bounds(0), a);
        EXPECT_EQ(Bounds(1), b);
    }
}

TEST_F(SelectionEditing, SelectAllFramesTheInsetCanvas)
{
    // On an empty layout the command reports instead of selecting, and needs its answer ready.
    ui.answers.push_back(MbResult::Ok);
    Tool(cmSelectAll);
    EXPECT_THAT(ui.Texts(), ElementsAre("No object. Nothing to select"));
    FourInARow();
    Tool(cmSelectAll);
    EXPECT_EQ(Selected(), "ABCD");
    // The frame is the canvas less 8 pixels on each side, not the box around the objects, which
    // would end at x = 160 and y = 40.
    EXPECT_EQ(doc.SelectionFrame, (RealRect{8, 8, kWidth - 8, kHeight - 8}));
    EXPECT_TRUE(design->IsCommandEnabled(cmScale));
}

TEST_F(SelectionEditing, ThePaletteOpensOnEachShapesOwnStyleAndCancelEndsTheSeries)
{
    Rect({10, 10}, {40, 40}, 'A');
    Rect({50, 10}, {80, 40}, 'B');
    Select("AB");
    TObjectStyle chosen = doc.StyleList[size_t(Object(0).Rec.StyleIndex)];
    chosen.PenWidth = 5;
    // The flag tells whether the dialog was accepted: A's choice is, B's is cancelled. A request
    // is recorded for both, since the palette for B had to open to be cancelled.
    ui.palettes.push_back({chosen, true});
    ui.palettes.push_back({doc.StyleList[size_t(Object(1).Rec.StyleIndex)], false});
    Tool(cmColorPalette);
    ASSERT_THAT(ui.paletteRequests, SizeIs(2));
    EXPECT_EQ(RedOf(ui.paletteRequests[0].FillColor), 'A');
    EXPECT_EQ(RedOf(ui.paletteRequests[1].FillColor), 'B');
    // The change accepted for A stays although the series was cancelled afterwards.
    EXPECT_EQ(doc.StyleList[size_t(Object(0).Rec.StyleIndex)].PenWidth, 5);
    EXPECT_EQ(NameOf(Object(1)), 'B');
    // The selection is dropped at the end, even when the last dialog was cancelled.
    EXPECT_EQ(Selected(), "");
}

TEST_F(SelectionEditing, EveryChangeByMenuSetsModified)
{
    const int commands[] = {cmFlipHorizontal, cmBringToFront, cmClear};
    for (int command : commands) {
        SCOPED_TRACE(command);
        doc.Objects.Clear();
        Rect({10, 10}, {40, 40}, 'A');
        Select("A");
        // Drawing the rectangle has set the flag already, so it is cleared to let the command
        // alone account for it. With a single object Bring to Front leaves the order as it was,
        // yet the flag is expected there as well.
        doc.Modified = 0;
        Tool(command);
        EXPECT_EQ(doc.Modified, 1);
    }
}

} // namespace
} // namespace tabulon::testing
