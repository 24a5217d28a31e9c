/*
 * Checks what the frame asks when it or one of its windows is closed, and what is left afterwards.
 * The fixture's MakeFrame and OpenWindows put up the database, design and preview windows; answers
 * are scripted in ui before each close, and the questions are read back from it or from log.
 * Settle runs after most closes because windows are destroyed later than they are closed. An exit
 * asks in a fixed order and stops at the first refusal, leaving the windows open.
 */
#include <QCloseEvent>

#include "core/ui/commands.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

TEST_F(FrameTest, ExitAsksStockListRecordLayoutAndTheFirstCancelKeepsEverything)
{
    struct Case {
        const char* what;
        bool stockAgrees, recordAgrees, layoutAgrees;
        // The questions in the order they must come. In the refusing rows the list ends with the
        // one that refused, since nobody after it may be asked.
        std::vector<std::string> asked;
        bool exits;
    };
    const Case cases[] = {
        {"all agree", true, true, true, {"stock list", "database: may exit?", "design: may exit?"}, true},
        {"the stock list refuses", false, true, true, {"stock list"}, false},
        {"the record refuses", true, false, true, {"stock list", "database: may exit?"}, false},
        {"the layout refuses", true, true, false,
         {"stock list", "database: may exit?", "design: may exit?"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The argument makes the frame with RecordingChild windows, which the casts below depend
        // on.
        MakeFrame(true);
        OpenWindows();
        auto* stockWindow = new QWidget(frame.get(), Qt::Window);  // the frame owns it
        stockWindow->show();
        // The function holds references to c and log, so it must not outlive this round; the frame
        // that keeps it is destroyed at the end of the loop body.
        frame->SetStockSelection(stockWindow, [&] {
            log.push_back("stock list");
            return c.stockAgrees;
        });
        static_cast<RecordingChild*>(frame->DatabaseWindow())->mayClose = c.recordAgrees;
        static_cast<RecordingChild*>(frame->DesignWindow())->mayClose = c.layoutAgrees;
        // Drops whatever opening the windows logged, so that only the exit's questions are
        // compared.
        log.clear();
        frame->Command(cmExit);
        Settle();
        EXPECT_EQ(log, c.asked) << "each asks once, the preview not at all";
        EXPECT_EQ(frame->isVisible(), !c.exits);
        // The three are the database, design and preview windows. The stock window is a child of
        // the frame, not of the MDI area, and is checked by itself.
        EXPECT_EQ(frame->MdiArea().subWindowList().size(), c.exits ? 0 : 3);
        EXPECT_EQ(stockWindow->isVisible(), !c.exits);
        frame.reset();
    }
}

TEST_F(FrameTest, TheWindowsAskTheirOwnQuestionOnAnyClose)
{
    MakeFrame();  // the program's own windows
    OpenWindows();
    // A modified layout is what makes the design window and the exit ask; an unchanged one closes
    // without a question.
    state.Document.Modified = 1;

    // The preview asks on its own Close; No keeps it.
    Activate(frame->PreviewWindow());
    ui.answers = {MbResult::No};
    frame->Command(cmClose);
    Settle();
    ASSERT_EQ(ui.Texts(), std::vector<std::string>{"Close the Print Preview window?"});
    EXPECT_NE(frame->PreviewWindow(), nullptr);

    // The design window's title bar close asks about the layout; Cancel keeps it.
    ui.messages.clear();
    ui.answers = {MbResult::Cancel};
    frame->DesignWindow()->close();
    Settle();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Save changes to file?"});
    EXPECT_NE(frame->DesignWindow(), nullptr);
    EXPECT_EQ(state.Document.Modified, 1);

    // Exit: the layout's question once, nothing from the preview; Cancel keeps the program.
    ui.messages.clear();
    ui.answers = {MbResult::Cancel};
    // Closed directly instead of through cmExit, so the refusal can be read from the return value.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Save changes to file?"});
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 3);

    // No discards the work and everything closes without another question.
    ui.messages.clear();
    ui.answers = {MbResult::No};
    // The flag is still set after the two Cancels, so the layout asks once more and No lets
    // everything go.
    EXPECT_TRUE(frame->close());
    Settle();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Save changes to file?"});
    EXPECT_TRUE(frame->MdiArea().subWindowList().empty());
}

TEST_F(FrameTest, AYesWhoseSaveIsCancelledStopsTheExit)
{
    MakeFrame();
    OpenWindows();
    state.Document.Modified = 1;
    ui.answers = {MbResult::Yes};
    ui.files = {std::nullopt};  // the save dialog is cancelled
    // Yes is not enough by itself: the exit goes on only if the save was carried out, so
    // cancelling the file dialog counts as a refusal.
    EXPECT_FALSE(frame->close());
    Settle();
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 3);
    EXPECT_EQ(state.Document.Modified, 1) << "the work is still there to be saved";
}

TEST_F(FrameTest, ClosedWindowsLeaveNoStaleReferences)
{
    MakeFrame();
    OpenWindows();
    // A QPointer turns null when its object is deleted, which lets the test tell a window the
    // frame has let go of from one that is destroyed.
    QPointer<TMdiChild> database = frame->DatabaseWindow();
    database->close();
    EXPECT_EQ(frame->DatabaseWindow(), nullptr) << "gone for the program at once";
    Settle();
    EXPECT_TRUE(database.isNull()) << "destroyed later";
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 2);

    // New makes the missing windows again, and opens the label selection window.
    frame->Command(cmNew);
    Settle();
    EXPECT_NE(frame->DatabaseWindow(), nullptr);
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 3);
    EXPECT_EQ(frame->ActiveChild(), frame->DesignWindow());
    QPointer<QWidget> selection = frame->StockSelection();
    ASSERT_FALSE(selection.isNull());
    EXPECT_EQ(selection->windowTitle(), "Label Selection Menu");
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(selection->parentWidget(), frame.get()) << "the frame owns it";

    // Another New brings the same window up again.
    frame->Command(cmNew);
    Settle();
    // Comparing with the pointer kept from the first New shows that the window was reused and not
    // made again.
    EXPECT_EQ(frame->StockSelection(), selection.data());

    // Closed, it is gone for good; the next New makes a new one.
    selection->close();
    Settle();
    EXPECT_TRUE(selection.isNull());
    EXPECT_EQ(frame->StockSelection(), nullptr);
    // The layout was not modified in this test, so neither closing the windows nor the two New
    // commands had anything to ask.
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace tabulon::desktop::testing

namespace tabulon::desktop::testing {
namespace {

TEST_F(FrameTest, AltF4IsExit)
{
    MakeFrame();
    OpenWindows();
    state.Document.Modified = 1;
    ui.answers = {MbResult::Cancel};
    // The key goes to the widget with the focus, as it would for a user, and to the frame itself
    // when nothing has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame.get(), Qt::Key_F4,
                    Qt::AltModifier);
    Settle();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Save changes to file?"});
    EXPECT_TRUE(frame->isVisible());

    state.Document.Modified = 0;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame.get(), Qt::Key_F4,
                    Qt::AltModifier);
    Settle();
    EXPECT_FALSE(frame->isVisible());
    // The count is still 1 from the refused exit above, since the messages were not cleared in
    // between.
    EXPECT_EQ(ui.messages.size(), 1u) << "an unchanged layout asks nothing";
}

} // namespace
} // namespace tabulon::desktop::testing
