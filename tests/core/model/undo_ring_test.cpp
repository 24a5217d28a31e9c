#include "core/model/undo_ring.h"

#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/model/label_document.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"

namespace tabulon {
namespace {

class UndoRingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewDocument(d);
        d.ScreenPpiX = d.ScreenPpiY = 100.0;  // ten world units a pixel
        ResetPageView(d, 8.5, 11.0);
    }

    // A line through the common creation path: one object, one undo step. Its box starts at
    // x = 10 * tag world units, which tells the objects apart.
    TLabelObject* Create(int tag, uint8_t kind = okLine)
    {
        return CreateObject(d, kind, {double(tag), 0, double(tag) + 5, 5}, 2, kPointSize,
                            nullptr);
    }

    std::vector<int> Tags() const
    {
        std::vector<int> tags;
        for (const auto& o : d.Objects) tags.push_back(int(o->Rec.Bounds.x1.Value()) / 10);
        return tags;
    }

    // Cut as the editing commands do it: from the top down, record and remove each selected
    // object, then close the step (also when nothing was selected).
    void CutSelected()
    {
        for (size_t i = d.Objects.Count(); i-- > 0;) {
            if (!IsSelected(d, d.Objects.At(i))) continue;
            d.UndoRing.RecordUndo(d.Objects.At(i), kUndoDeleted, static_cast<int32_t>(i));
            DeleteObjectAt(d.Objects, i);
        }
        d.UndoRing.CloseStep();
    }

    TLabelDocument d;
    fixtures::StrictScriptedUi ui;
};

TEST(UndoRingIndices, RunRoundElevenSlots)
{
    EXPECT_EQ(TUndoRing::Next(0), 1);
    EXPECT_EQ(TUndoRing::Next(9), 10);
    EXPECT_EQ(TUndoRing::Next(10), 0);
    EXPECT_EQ(TUndoRing::Previous(0), 10);
    EXPECT_EQ(TUndoRing::Previous(1), 0);
    EXPECT_EQ(TUndoRing::Previous(10), 9);
}

TEST_F(UndoRingTest, TenOfElevenCreationsCanBeUndoneAndRedone)
{
    for (int i = 1; i <= 11; ++i) ASSERT_NE(Create(i), nullptr);
    for (int n = 10; n >= 1; --n) {
        const auto r = d.UndoRing.Undo(d, ui);
        EXPECT_TRUE(r.replayed && r.hadEntries);
        EXPECT_EQ(d.Objects.Count(), size_t(n));
    }
    EXPECT_TRUE(ui.messages.empty());
    const auto none = d.UndoRing.Undo(d, ui);  // the first creation's slot was reused
    EXPECT_FALSE(none.replayed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Undo Buffer Empty");
    EXPECT_EQ(ui.messages[0].caption, "Undo");
    EXPECT_EQ(Tags(), std::vector<int>{1});

    for (int n = 2; n <= 11; ++n) {
        EXPECT_TRUE(d.UndoRing.Redo(d, ui).replayed);
        EXPECT_EQ(d.Objects.Count(), size_t(n));
    }
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(d.UndoRing.Redo(d, ui).replayed);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Redo Buffer Empty.");
    EXPECT_EQ(ui.messages[1].caption, "Redo");
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(UndoRingTest, AnEmptyClosedStepEndsTheUndoHistory)
{
    Create(1);
    Create(2);
    CutSelected();  // nothing selected: an empty step
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Undo Buffer Empty"});
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2}));
}

TEST_F(UndoRingTest, UndoingACutRestoresTheDrawingOrder)
{
    Create(1);  // A
    Create(2);  // B
    Create(3);  // C
    d.Objects.At(0).Rec.Flags = kSelectedFlag;
    d.Objects.At(2).Rec.Flags = kSelectedFlag;
    CutSelected();
    EXPECT_EQ(Tags(), std::vector<int>{2});
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 3}));
    d.UndoRing.Redo(d, ui);
    EXPECT_EQ(Tags(), std::vector<int>{2});
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UndoRingTest, RecordingAfterAnUndoDiscardsTheRedoHistory)
{
    Create(1);
    Create(2);
    d.UndoRing.Undo(d, ui);
    Create(3);
    EXPECT_FALSE(d.UndoRing.Redo(d, ui).replayed);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Redo Buffer Empty."});
    d.UndoRing.Undo(d, ui);
    d.UndoRing.Undo(d, ui);
    EXPECT_TRUE(d.Objects.Empty());
}

TEST_F(UndoRingTest, AStaleIndexIsReportedAndTheReplayGoesOn)
{
    Create(1);
    Create(2);
    // One step: "added" at index 1 (the last), then "added" at index 9, which no longer
    // exists. Replayed from the last entry: 9 is reported, then index 1 is removed.
    d.UndoRing.RecordUndo(d.Objects.At(1), kUndoAdded, 1);
    d.UndoRing.RecordUndo(d.Objects.At(0), kUndoAdded, 9);
    d.UndoRing.CloseStep();
    d.UndoRing.Undo(d, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Delete index error");
    EXPECT_EQ(ui.messages[0].caption, "Undo");
    EXPECT_EQ(Tags(), std::vector<int>{1});
}

TEST_F(UndoRingTest, AModifiedObjectIsSwappedBackAndForth)
{
    TLabelObject* o = Create(1);
    d.UndoRing.RecordUndo(*o, kUndoModified, 0);
    d.UndoRing.CloseStep();
    o->Rec.Bounds.x1 = 500;
    o->SetPoint(0, 500, 0);
    o->Rec.UndoOp = kUndoAdded;
    // Something else stored another index into the object since (as copying does).
    o->Rec.UndoIndex = 7;

    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.x1.Value(), 10);
    EXPECT_EQ(d.Objects.At(0).Point(0).x, 0);
    EXPECT_EQ(d.Objects.At(0).Rec.UndoOp, kUndoAdded);  // the object keeps its own op
    d.UndoRing.Redo(d, ui);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.x1.Value(), 500);
    EXPECT_EQ(d.Objects.At(0).Point(0).x, 500);
    d.UndoRing.Undo(d, ui);
    EXPECT_EQ(d.Objects.At(0).Rec.Bounds.x1.Value(), 10);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UndoRingTest, ReplayingADatabaseFieldMarksTheFieldsChanged)
{
    Create(1, okDBField);
    d.DbFieldsChanged = 0;
    d.UndoRing.Undo(d, ui);
    EXPECT_TRUE(d.Objects.Empty());
    EXPECT_EQ(d.DbFieldsChanged, 1);
}

TEST_F(UndoRingTest, ASlotWithoutEntriesIsReportedAsAWarning)
{
    EXPECT_FALSE(d.UndoRing.ReplaySlot(d, ui, "No object to Redo"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No object to Redo");
    EXPECT_EQ(ui.messages[0].caption, "Warning");
}

} // namespace
} // namespace tabulon
