/*
 * Drives the main frame and its three child windows through menus, keys, buttons and posted
 * events, and checks that the one menu bar, the button bar and the status panes follow the active
 * child. Tests make the frame, open the windows, activate one and then send a command, which the
 * active child gets before the frame does. Where a log is kept, it shows which window took which
 * command number. Much of the work is posted, so events must run before the result is read, and
 * expected message boxes need their answers queued beforehand.
 */
#include <fstream>
#include <iterator>

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QVBoxLayout>

#include "core/design/clipboard_bytes.h"
#include "core/ui/commands.h"
#include "tests/app/desktop/frame/frame_fixture.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop::testing {
namespace {

// An ampersand marks the access key in a Qt menu title, so the lists hold the raw titles and not
// what is drawn.
const std::vector<std::string> kMapTitles = {"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"};
const std::vector<std::string> kPageTitles = {"&File", "&Page", "&Window", "&Help"};
const std::vector<std::string> kDbTitles = {"&File", "&DataBase", "&Window", "&Help"};

TEST_F(FrameTest, TheFrameIsTabulonWithTheMainMenuAndNoButtonsBeforeAnyChild)
{
    MakeFrame();
    EXPECT_EQ(frame->windowTitle(), "Tabulon");
    EXPECT_EQ(frame->centralWidget(), &frame->MdiArea());
    EXPECT_EQ(BarTitles(), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(frame->ButtonBar().CurrentSet(), kButtonsNone);
}

TEST_F(FrameTest, EachActiveChildPutsItsMenuAndButtonsOnTheOneMenuBar)
{
    MakeFrame();
    // The pointer is kept so that a menu bar replaced during a switch is noticed, even if its
    // titles are right.
    QMenuBar* bar = frame->menuBar();
    OpenWindows();
    ASSERT_NE(frame->DesignWindow(), nullptr);
    EXPECT_EQ(frame->DesignWindow()->windowTitle(), "Label & Database Design");
    EXPECT_EQ(frame->PreviewWindow()->windowTitle(), "Print Preview");
    EXPECT_EQ(frame->DatabaseWindow()->windowTitle(), "Database");
    EXPECT_EQ(frame->ActiveChild(), frame->DesignWindow()) << "the design window ends up active";

    struct Case {
        TMdiChild* child;
        TMenuId menu;
        std::vector<std::string> titles;
        int buttons;
    };
    // The design window comes first and last, so going back to a window already shown is tested as
    // well as the first visit.
    const Case cases[] = {
        {frame->DesignWindow(), TMenuId::Map, kMapTitles, kButtonsDesign},
        {frame->PreviewWindow(), TMenuId::PageView, kPageTitles, kButtonsPreview},
        {frame->DatabaseWindow(), TMenuId::DbForm, kDbTitles, kButtonsDatabase},
        {frame->DesignWindow(), TMenuId::Map, kMapTitles, kButtonsDesign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child->windowTitle().toStdString());
        Activate(c.child);
        EXPECT_EQ(frame->ShownMenu(), c.menu);
        EXPECT_EQ(BarTitles(), c.titles);
        EXPECT_EQ(frame->ButtonBar().CurrentSet(), c.buttons);
        EXPECT_EQ(frame->menuBar(), bar) << "never a second menu bar";
    }
}

TEST_F(FrameTest, TheLatchedButtonsShowTheDesignWindowsToolFromTheStart)
{
    MakeFrame();
    OpenWindows();
    ASSERT_EQ(frame->ActiveChild(), frame->DesignWindow());
    EXPECT_TRUE(frame->ButtonBar().IsDown(cmSelectTool));
    // A tool chosen while the window is active shows again when it is active once more.
    emit frame->ButtonBar().CommandPosted(cmRectangleTool);
    // The signal stands in for a click on the button. Events have to run before the window has
    // taken the tool and can be left.
    Settle();
    Activate(frame->PreviewWindow());
    Activate(frame->DesignWindow());
    EXPECT_TRUE(frame->ButtonBar().IsDown(cmRectangleTool));
    EXPECT_FALSE(frame->ButtonBar().IsDown(cmSelectTool));
}

// Qt draws the part of an item's text after a tab in the key column, so the key is shown without
// being registered. A QAction with a real shortcut would claim the key through Qt's shortcut
// system, ahead of the key handling that the accelerator and text box tests below rely on.
TEST_F(FrameTest, MenuItemsShowTheirKeysButOwnNoShortcut)
{
    MakeFrame();
    struct Case {
        TMenuId menu;
        uint16_t command;
        const char* text;
    };
    const Case cases[] = {
        {TMenuId::DbForm, cmOpen, "&Open...\tCtrl+F12"},
        {TMenuId::Map, cmSaveAs, "Save &As...\tF12"},
        {TMenuId::Map, cmClear, "Cl&ear\tDel"},
        {TMenuId::PageView, cmClose, "&Close"},
        {TMenuId::Main, cmExit, "E&xit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QAction* a = frame->MenuAction(c.menu, c.command);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), c.text);
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    // A command that a menu does not hold gives a null action, so the loop above asserts on the
    // pointer before using it.
    EXPECT_EQ(frame->MenuAction(TMenuId::Main, cmOpen), nullptr);
}

TEST_F(FrameTest, CommandsGoToTheActiveChildThenTheFrameElseNowhere)
{
    MakeFrame(true);
    OpenWindows();
    auto* design = frame->DesignWindow();
    auto* database = frame->DatabaseWindow();
    // Opening the windows may already have logged something, so the log is emptied to leave just
    // the lines of this sequence.
    log.clear();
    frame->Command(cmZoomIn);
    frame->Command(cmAddRecord);  // the database window's
    Activate(database);
    frame->Command(cmAddRecord);
    frame->Command(cmZoomIn);  // nobody's in the database window
    frame->Command(cmKeyF9);
    // Of the five commands only two find a taker: zoom in while the design window is active, and
    // add record while the database window is. The line between them comes from the activation
    // itself.
    EXPECT_EQ(log, (std::vector<std::string>{"design: 112", "database: activated", "database: 1854"}));

    // New is the frame's: with an unchanged layout it asks nothing and makes the windows anew.
    Activate(design);
    frame->Command(cmNew);
    // New closes and creates windows through posted events, so the new design window is looked up
    // only after these have run.
    Settle();
    EXPECT_NE(frame->DesignWindow(), nullptr);
    EXPECT_NE(frame->DesignWindow(), design);
    EXPECT_EQ(frame->DatabaseWindow(), database) << "the database window stays";
    EXPECT_EQ(frame->ActiveChild(), frame->DesignWindow());
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 3);
}

// Sends a key to the widget that has the focus in the frame, as a user would.
void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Without a focused widget the key goes to the window itself, so the tests also work when no
    // child control has taken the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key, mods);
    QApplication::processEvents();
}

TEST_F(FrameTest, PrintIsTheFramesAndWantsThePreview)
{
    MakeFrame();
    OpenWindows();
    frame->PreviewWindow()->CloseWithoutAsking();
    Settle();
    // One answer is queued for the one box expected. The key still reaches the print command
    // although the preview is gone, and the frame replies with the message.
    ui.answers = {MbResult::Ok};
    Key(*frame, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"The Print Preview window must be active to print"});
}

TEST_F(FrameTest, AcceleratorsWorkInTheActiveWindow)
{
    MakeFrame(true);
    OpenWindows();
    Activate(frame->DesignWindow());
    log.clear();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* logged;  // nullptr: nothing happens
    };
    const Case cases[] = {
        {Qt::Key_I, Qt::ControlModifier, "design: 112"},
        {Qt::Key_X, Qt::ControlModifier, "design: 161"},
        {Qt::Key_Delete, Qt::NoModifier, "design: 164"},
        {Qt::Key_F12, Qt::NoModifier, "design: 1569"},
        {Qt::Key_F12, Qt::ShiftModifier, "design: 1466"},
        {Qt::Key_F10, Qt::NoModifier, "design: 124"},
        {Qt::Key_F9, Qt::NoModifier, nullptr},
        {Qt::Key_F2, Qt::NoModifier, nullptr},  // the database window's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged ? c.logged : "nothing");
        // Clearing for each case keeps one key's line from being taken for the next one's.
        log.clear();
        Key(*frame, c.key, c.mods);
        if (c.logged) {
            EXPECT_EQ(log, std::vector<std::string>{c.logged});
        } else {
            EXPECT_TRUE(log.empty());
        }
    }

    // A key whose item the shown menu holds greyed does nothing.
    frame->SetMenuItemEnabled(TMenuId::Map, cmCut, false);
    log.clear();
    Key(*frame, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(log.empty());

    // Ctrl+F4 reaches the Close command, which closes the active window.
    Key(*frame, Qt::Key_F4, Qt::ControlModifier);
    Settle();
    // The log was empty before this key, so entry 0 is the command itself. Only the first entry is
    // compared, because closing also logs the window's close question.
    EXPECT_EQ(log.at(0), "design: 1570");
    EXPECT_EQ(frame->DesignWindow(), nullptr);
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 2);
}

TEST_F(FrameTest, AFocusedTextBoxKeepsItsEditingKeys)
{
    MakeFrame(true);
    OpenWindows();
    auto* edit = new QLineEdit(QStringLiteral("abc"));
    frame->DesignWindow()->widget()->setLayout(new QVBoxLayout);
    // The layout makes the edit a child of the design window's widget, which then owns and deletes
    // it.
    frame->DesignWindow()->widget()->layout()->addWidget(edit);
    Activate(frame->DesignWindow());
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->setCursorPosition(0);
    log.clear();
    // The keys build on each other: Delete at position 0 turns "abc" into "bc", Ctrl+A selects it,
    // Ctrl+X moves it to the clipboard, Ctrl+V brings it back and Ctrl+Z undoes the paste. Delete
    // and Ctrl+X are also accelerators of the design window, so the empty log shows that the edit
    // had them first.
    Key(*frame, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "bc");
    Key(*frame, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "bc");
    Key(*frame, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    Key(*frame, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "bc");
    Key(*frame, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    // Keys a text box has no use for still reach the window.
    Key(*frame, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(log, std::vector<std::string>{"design: 112"});
}

TEST_F(FrameTest, TheWindowMenuListsTheWindowsAndArrangesThem)
{
    MakeFrame(true);
    OpenWindows();
    QMenu* window = nullptr;
    for (QAction* a : frame->menuBar()->actions()) {
        if (a->text() == "&Window") window = a->menu();
    }
    ASSERT_NE(window, nullptr);
    // The second round would show doubled entries if the old list were not removed before the new
    // one is added.
    for (int round = 0; round < 2; ++round) {  // made anew each time it opens
        emit window->aboutToShow();
        std::vector<std::string> texts;
        for (QAction* a : window->actions()) {
            // The star is added here for a checked item, so one text comparison also covers which
            // window is marked active.
            if (!a->isSeparator()) texts.push_back(a->text().toStdString() + (a->isChecked() ? " *" : ""));
        }
        // The ampersand in the design window's title is doubled in its item, since Qt would
        // otherwise take it for an access key mark and not draw it.
        EXPECT_EQ(texts, (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange icons", "C&lose All",
                                                   "&1 Label && Database Design *", "&2 Print Preview",
                                                   "&3 Database"}));
    }
    // Choosing a window from the list makes it active.
    window->actions().back()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->ActiveChild(), frame->DatabaseWindow());

    frame->Command(cmTile);
    const QRect a = frame->DesignWindow()->geometry(), b = frame->PreviewWindow()->geometry(),
                c = frame->DatabaseWindow()->geometry();
    // Three windows make three pairs, and none of them may overlap.
    EXPECT_FALSE(a.intersects(b) || b.intersects(c) || a.intersects(c)) << "tiled";
    frame->Command(cmCascade);
    // Cascaded windows are offset from each other but still overlap, which tells this layout from
    // the tiled one.
    EXPECT_NE(frame->DesignWindow()->geometry().topLeft(), frame->PreviewWindow()->geometry().topLeft());
    EXPECT_TRUE(frame->DesignWindow()->geometry().intersects(frame->PreviewWindow()->geometry()));

    // Close All asks each window its own question.
    log.clear();
    frame->Command(cmCloseAll);
    Settle();
    EXPECT_EQ(Count("design: may close?"), 1);
    EXPECT_EQ(Count("preview: may close?"), 1);
    EXPECT_EQ(Count("database: may close?"), 1);
    EXPECT_TRUE(frame->MdiArea().subWindowList().empty());
    // With the last child gone the frame falls back to the menu and the empty button set it had
    // before any window was opened.
    EXPECT_EQ(BarTitles(), (std::vector<std::string>{"&File", "&Help"})) << "no window left";
    EXPECT_EQ(frame->ButtonBar().CurrentSet(), kButtonsNone);
}

TEST_F(FrameTest, MenuHintsShowInTheHintPaneAndStayWithoutAString)
{
    MakeFrame();
    OpenWindows();
    QAction* rectangle = frame->MenuAction(TMenuId::Map, cmRectangleTool);
    QAction* actualSize = frame->MenuAction(TMenuId::Map, cmActualSize);
    // An action added through its menu has that menu as its parent, which gives the test the menu
    // whose signals it must emit.
    auto* tools = qobject_cast<QMenu*>(rectangle->parent());
    ASSERT_NE(tools, nullptr);
    emit tools->hovered(rectangle);
    QApplication::processEvents();
    EXPECT_EQ(Pane(kPaneHint), "Draw a rectangle");
    emit qobject_cast<QMenu*>(actualSize->parent())->hovered(actualSize);
    QApplication::processEvents();
    EXPECT_EQ(Pane(kPaneHint), "Draw a rectangle") << "110 has no hint";
    // Closing the menu resets the hint number in the state, but the pane keeps its text until
    // something else writes to it.
    emit tools->aboutToHide();
    QApplication::processEvents();
    EXPECT_EQ(state.MenuHintId, 0);
    EXPECT_EQ(Pane(kPaneHint), "Draw a rectangle") << "the hint stays after the menu closed";

    // Walking a menu with the keyboard, as a user does.
    QAction* toolsTitle = tools->menuAction();
    frame->menuBar()->setActiveAction(toolsTitle);
    QApplication::processEvents();
    ASSERT_TRUE(tools->isVisible());
    tools->setActiveAction(frame->MenuAction(TMenuId::Map, cmBarCodeTool));
    // Down moves from the bar code tool to the item after it, so the hint expected is that of the
    // next item and not of the one set active above.
    QTest::keyClick(tools, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(Pane(kPaneHint), "Enter serialized text");
    tools->hide();
    QApplication::processEvents();

    // A button asks for its hint the same way.
    emit frame->ButtonBar().HintRequested(cmZoomIn);
    EXPECT_EQ(Pane(kPaneHint), "Magnify the image by 200 percent");

    // A status text replaces it, with the stock's name beside it.
    state.SetStatusText("X: 1.000");
    EXPECT_EQ(Pane(kPaneStatus), "X: 1.000");
    // The hint pane changes too: the button's hint gives way to the stock name as soon as a status
    // text is set.
    EXPECT_EQ(Pane(kPaneHint), state.ActiveStock.Name);
}

TEST_F(FrameTest, AnImageErrorIsShownOncePerFileAndCodeInACommand)
{
    MakeFrame();
    ASSERT_TRUE(state.Pictures.ImageError);
    // Two answers serve the first batch and the third serves the repeat after the next command.
    ui.answers = {MbResult::Ok, MbResult::Ok, MbResult::Ok};
    state.Pictures.ImageError(-7, "a.pcx");
    state.Pictures.ImageError(-7, "a.pcx");
    state.Pictures.ImageError(-3, "a.pcx");
    EXPECT_TRUE(ui.messages.empty()) << "posted, never shown from inside a drawing";
    QApplication::processEvents();
    // Three reports give two boxes. The second has the same file and code as the first and is
    // dropped, while -3 for the same file is a new pair and is shown. The order of the reports is
    // kept.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"  Format Not Allowed", "Corrupted File"}));
    EXPECT_EQ(ui.messages.at(0).caption, "Image File Error Status");
    EXPECT_EQ(ui.messages.at(0).icon, MbIcon::Stop);

    // No window takes this key command, yet sending it is enough to forget the pairs already
    // shown, so the same error then appears a third time in the list.
    frame->Command(cmKeyF9);  // the next command
    state.Pictures.ImageError(-7, "a.pcx");
    QApplication::processEvents();
    EXPECT_EQ(ui.messages.size(), 3u);
}

TEST_F(FrameTest, TheDatabaseNoticeComesOncePerRealActivation)
{
    MakeFrame();
    OpenWindows();
    // The flag is set before the activation because the notice is given when the database window
    // becomes active.
    state.Document.DbFieldsChanged = 1;
    ui.answers = {MbResult::Ok};
    Activate(frame->DatabaseWindow());
    Settle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Notice");

    // A modal box that closes gives the window back without another notice.
    {
        QDialog box(frame.get());
        // The answerer must exist before exec, which blocks in its own event loop until the box is
        // accepted.
        ModalAnswerer answerer([](QWidget& modal) { static_cast<QDialog&>(modal).accept(); });
        box.exec();
    }
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // What the MDI area reports on a desktop when the application loses the focus and gets
    // it back (the offscreen platform moves no focus between windows by itself).
    emit frame->MdiArea().subWindowActivated(nullptr);
    EXPECT_EQ(frame->ShownMenu(), TMenuId::DbForm) << "the windows are all still there";
    emit frame->MdiArea().subWindowActivated(frame->DatabaseWindow());
    Settle();
    EXPECT_EQ(frame->ActiveChild(), frame->DatabaseWindow());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(frame->ShownMenu(), TMenuId::DbForm);
    EXPECT_EQ(frame->ButtonBar().CurrentSet(), kButtonsDatabase);
}

} // namespace
// Duplicate Label shows one record on every label: the preview has no pages to turn, and its
// page buttons are greyed with its menu items. A new layout turns it off again.
TEST_F(FrameTest, DuplicateModeGreysThePreviewsPageItemsAndButtons)
{
    MakeFrame();
    OpenWindows();
    // Checks the four page commands on both the preview's menu and the button bar. The preview has
    // to be active when it is called, because the button bar shows the active window's set.
    const auto pagesEnabled = [this](bool enabled) {
        for (uint16_t page : {cmFirstPage, cmPreviousPage, cmNextPage, cmLastPage}) {
            SCOPED_TRACE(page);
            EXPECT_EQ(frame->MenuAction(TMenuId::PageView, page)->isEnabled(), enabled);
            EXPECT_EQ(frame->ButtonBar().IsEnabled(page), enabled);
        }
    };
    // The command is the database window's and switches the mode on and off, so that window is
    // activated before each use.
    Activate(frame->DatabaseWindow());
    frame->Command(cmDuplicateLabel);
    EXPECT_TRUE(frame->MenuAction(TMenuId::DbForm, cmDuplicateLabel)->isChecked());
    Activate(frame->PreviewWindow());
    ASSERT_EQ(frame->ButtonBar().CurrentSet(), kButtonsPreview);
    pagesEnabled(false);

    Activate(frame->DatabaseWindow());
    frame->Command(cmDuplicateLabel);
    EXPECT_FALSE(frame->MenuAction(TMenuId::DbForm, cmDuplicateLabel)->isChecked());
    Activate(frame->PreviewWindow());
    pagesEnabled(true);

    Activate(frame->DatabaseWindow());
    // The mode is switched on a third time so that New has something to turn off.
    frame->Command(cmDuplicateLabel);
    Activate(frame->DesignWindow());
    frame->Command(cmNew);
    Settle();
    // The document's flag, the check mark and the page items are tested separately, because New
    // has to bring all three back in step. The database window survives New, so its menu would
    // otherwise keep the old mark.
    EXPECT_EQ(state.Document.DuplicateMode, 0);
    EXPECT_FALSE(frame->MenuAction(TMenuId::DbForm, cmDuplicateLabel)->isChecked());
    Activate(frame->PreviewWindow());
    pagesEnabled(true);
}

// Objects another copy of the program copied are on the system clipboard when this one starts:
// its design window takes them as it is made, a change every window hears, the design window
// itself among them before its view is its own. They are there to paste, and nothing breaks.
TEST_F(ExampleFrameTest, ObjectsAnotherCopyLeftOnTheClipboardAreThereToPasteInANewFrame)
{
    // The clipboard's bytes are a layout file holding the objects: the example's, here.
    std::ifstream in(dir / "ADDRESS.LOF", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kClipboardMimeType), QByteArray(bytes.data(), qsizetype(bytes.size())));
    // The clipboard takes ownership of the data. It is filled before the new frame exists, since
    // the frame must find the objects while it is being made.
    QApplication::clipboard()->setMimeData(data);

    ScriptedUi otherUi;
    // Any question asked during the start has no scripted answer and fails the test.
    otherUi.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
    TProgramState other(otherUi);
    // The frame is declared after the state it refers to, so it is destroyed first.
    TLabelFrame started(other);
    started.resize(1000, 700);
    started.show();
    started.OpenChildWindows();
    Settle();
    ASSERT_NE(started.DesignWindow(), nullptr);
    ASSERT_NE(started.DatabaseWindow(), nullptr);
    // Comparing with an optional holding true rejects both a disabled command and one the window
    // does not know.
    EXPECT_EQ(started.DesignWindow()->IsCommandEnabled(cmPaste), std::optional<bool>(true));
    // The clipboard is shared by the whole process, so it is emptied to keep the objects out of
    // later tests.
    QApplication::clipboard()->clear();
}

} // namespace tabulon::desktop::testing
