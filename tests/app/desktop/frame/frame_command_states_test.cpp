// The design window's enabling rule on the frame: its menu items, its buttons, its keys and
// the canvas's own menu, and the size the first design window gets.
#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QMenu>

#include "app/desktop/design/canvas.h"
#include "app/desktop/design/design_win.h"
#include "core/design/clipboard_bytes.h"
#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "core/ui/commands.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

constexpr uint16_t kEditing[] = {cmCut, cmCopy, cmPaste, cmClear, cmBringToFront, cmSendToBack,
                                 cmFlipVertical, cmFlipHorizontal, cmScale};

class CommandStates : public FrameTest {
protected:
    void SetUp() override
    {
        // Objects another test put on the system clipboard would be the buffer.
        QApplication::clipboard()->clear();
        MakeFrame();
        OpenWindows();
        Activate(frame->DesignWindow());
        design = frame->DesignWindow()->findChild<TLBdesignWin*>();
        ASSERT_NE(design, nullptr);
    }
    QWidget* Canvas() { return &design->Canvas(); }
    bool ItemEnabled(uint16_t command) { return frame->MenuAction(TMenuId::Map, command)->isEnabled(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        QTest::keyClick(target, key, mods);
        QApplication::processEvents();
    }
    // A rectangle drawn with its tool, then the select tool in force.
    void DrawRectangle()
    {
        frame->Command(cmRectangleTool);
        QTest::mousePress(Canvas(), Qt::LeftButton, {}, {100, 100});
        QTest::mouseMove(Canvas(), {150, 130});
        QTest::mouseMove(Canvas(), {200, 160});
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, {200, 160});
        frame->Command(cmSelectTool);
    }

    TLBdesignWin* design = nullptr;
};

TEST_F(CommandStates, EditingItemsAreGreyedWithNothingSelectedAndFollowEverySelection)
{
    for (uint16_t c : kEditing) EXPECT_FALSE(ItemEnabled(c)) << c;
    EXPECT_TRUE(ItemEnabled(cmSelectAll));
    EXPECT_TRUE(ItemEnabled(cmUndo));

    DrawRectangle();
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {150, 130});
    for (uint16_t c : kEditing) EXPECT_EQ(ItemEnabled(c), c != cmPaste) << c;
    // Copied: the marks are gone, Paste has something to place.
    frame->Command(cmCopy);
    for (uint16_t c : kEditing) EXPECT_EQ(ItemEnabled(c), c == cmPaste) << c;
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {150, 130});
    QTest::mouseClick(Canvas(), Qt::LeftButton, {}, {500, 400});
    EXPECT_FALSE(ItemEnabled(cmCut));
    EXPECT_TRUE(ItemEnabled(cmPaste));
}

TEST_F(CommandStates, AMenuTakesTheStateWhenItOpensAndAWindowWhenItBecomesActive)
{
    DrawRectangle();
    // Selected behind the frame's back: the item shows it once its popup opens.
    design->Controller().Command(cmSelectAll);
    EXPECT_FALSE(ItemEnabled(cmCut));
    QMenu* edit = frame->menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    emit edit->aboutToShow();
    EXPECT_TRUE(ItemEnabled(cmCut));

    // Greyed behind its back, and back to the design window from another.
    frame->SetMenuItemEnabled(TMenuId::Map, cmCut, false);
    Activate(frame->PreviewWindow());
    Activate(frame->DesignWindow());
    EXPECT_TRUE(ItemEnabled(cmCut));
}

TEST_F(CommandStates, AKeyOfAGreyedCommandDoesNothingAndOfAnEnabledOneRuns)
{
    DrawRectangle();
    // Nothing selected: Ctrl+X and Delete bring no "Nothing selected" (the script has none).
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(state.Document.Objects.Count(), 1u);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(state.Document.Objects.Count(), 0u);
    EXPECT_EQ(state.Document.ClipboardList.Count(), 1u);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(design->Controller().ActiveTool(), tabulon::design::kToolPaste);
}

TEST_F(CommandStates, ObjectsAnotherProgramCopiedArePasteable)
{
    EXPECT_FALSE(ItemEnabled(cmPaste));
    // Another running program copies a rectangle.
    ScriptedUi otherUi;
    TProgramState other(otherUi);
    TDesignController otherDesign(other);
    otherDesign.Resize(400, 300, 16, 16);
    otherDesign.Command(cmRectangleTool);
    otherDesign.MousePress({10, 10}, 0);
    otherDesign.MouseMove({60, 40}, 0);
    otherDesign.MouseRelease({60, 40}, 0);
    otherDesign.Command(cmSelectAll);
    otherDesign.Command(cmCopy);
    const std::vector<uint8_t> bytes = otherDesign.ClipboardBytes();
    ASSERT_FALSE(bytes.empty());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kClipboardMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
    QApplication::processEvents();

    EXPECT_EQ(state.Document.ClipboardList.Count(), 1u);
    EXPECT_TRUE(ItemEnabled(cmPaste));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(design->Controller().ActiveTool(), tabulon::design::kToolPaste);
    QApplication::clipboard()->clear();
}

TEST_F(CommandStates, TheFieldToolButtonsFollowTheRuleAfterAChange)
{
    ASSERT_EQ(frame->ButtonBar().CurrentSet(), kButtonsDesign);
    EXPECT_TRUE(frame->ButtonBar().IsEnabled(cmDbFieldTool));
    // Records in the database, without the notice: the next mouse move over the canvas
    // brings the buttons and items up to date.
    state.Document.DbHasRecords = 1;
    QTest::mouseMove(Canvas(), {120, 120});
    for (uint16_t c : {cmDbFieldTool, cmFastAddress}) {
        EXPECT_FALSE(frame->ButtonBar().IsEnabled(c)) << c;
        EXPECT_FALSE(ItemEnabled(c)) << c;
    }
    state.Document.DbHasRecords = 0;
    QTest::mouseMove(Canvas(), {130, 120});
    EXPECT_TRUE(frame->ButtonBar().IsEnabled(cmDbFieldTool));
}

TEST_F(CommandStates, TheCanvasMenuGoesTheMenuBarsWay)
{
    DrawRectangle();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(300, 300), Canvas()->mapToGlobal(QPoint(300, 300)));
    QApplication::sendEvent(Canvas(), &e);
    QMenu& menu = design->CanvasMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    auto item = [&](int command) -> QAction* {
        for (QAction* a : menu.actions()) {
            if (!a->isSeparator() && a->data().toInt() == command) return a;
        }
        return nullptr;
    };
    ASSERT_NE(item(cmCut), nullptr);
    EXPECT_FALSE(item(cmCut)->isEnabled());
    // Select All through the frame's routing: the object is selected, Cut enabled everywhere.
    item(cmSelectAll)->trigger();
    menu.hide();
    EXPECT_TRUE(state.Document.Objects.At(0).Rec.Flags & kSelectedFlag);
    EXPECT_TRUE(ItemEnabled(cmCut));
    QApplication::sendEvent(Canvas(), &e);
    EXPECT_TRUE(item(cmCut)->isEnabled());
    item(cmClear)->trigger();
    menu.hide();
    EXPECT_EQ(state.Document.Objects.Count(), 0u);
}

TEST(FirstDesignWindow, FitsTheMdiAreaOfASmallFrame)
{
    ScriptedUi ui;
    TProgramState state{ui};
    TLabelFrame frame(state);
    frame.resize(500, 380);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.OpenChildWindows();
    QApplication::processEvents();
    ASSERT_NE(frame.DesignWindow(), nullptr);
    const QSize area = frame.MdiArea().viewport()->size();
    EXPECT_LE(frame.DesignWindow()->width(), area.width());
    EXPECT_LE(frame.DesignWindow()->height(), area.height());
    EXPECT_GT(frame.DesignWindow()->width(), area.width() / 2);
}

} // namespace
} // namespace tabulon::desktop::testing
