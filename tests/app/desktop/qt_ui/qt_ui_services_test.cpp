/*
 * Drives TQtUiServices through real Qt windows: message boxes, file, font and colour dialogs, the
 * console, and dialogs plugged in from outside. A call that shows a modal dialog blocks until it
 * closes, so a test first sets up a ModalAnswerer, whose callback inspects the dialog, works it as
 * a user would and closes it. The test then checks the returned answer and the values passed by
 * reference. Where one dialog leads to another, the callback of the first sets up the answerer for
 * the next. The file tests share a fixture with a temporary folder of known files.
 */
#include "app/desktop/qt_ui/qt_ui_services.h"

#include <optional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/desktop/qt_ui/font_choice.h"
#include "app/desktop/qt_ui/font_dialog.h"
#include "core/commands/layout_flows.h"
#include "core/commands/stock_import_report.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

QString Q(const char* s) { return QString::fromUtf8(s); }

TEST(QtUiServices, MessageBoxesShowTheTextCaptionButtonsAndIconAndStartOnTheSafeButton)
{
    // The expected text is held apart from the one passed in because line breaks are changed on
    // the way: "\n\r" is shown as "\n". start is the button the box must open on, click the one
    // the test presses. In every row with more than one button the two differ, so a box that
    // merely gave back its default would fail, as in the reset question, which starts on No and is
    // answered Yes.
    struct Case {
        const char* text;
        const char* shown;
        const char* caption;
        MbButtons buttons;
        MbIcon icon;
        QMessageBox::Icon boxIcon;
        QMessageBox::StandardButtons boxButtons;
        QMessageBox::StandardButton start;
        QMessageBox::StandardButton click;
        MbResult answer;
    } cases[] = {
        {"Please SAVE screen layout of the\n\rLabel/Database Design window before\n\rentering data",
         "Please SAVE screen layout of the\nLabel/Database Design window before\nentering data", "Notice",
         MbButtons::Ok, MbIcon::Information, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Ok, MbResult::Ok},
        {"Save changes to file?", "Save changes to file?", "Tabulon", MbButtons::YesNoCancel, MbIcon::Question,
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
         QMessageBox::Cancel, MbResult::Cancel},
        {"Reset database file: /t/A.LDB", "Reset database file: /t/A.LDB", "Warning", MbButtons::YesNo,
         MbIcon::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
         QMessageBox::Yes, MbResult::Yes},
        {"Delete current database record ?  ", "Delete current database record ?  ", "Database ",
         MbButtons::OkCancel, MbIcon::None, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel, QMessageBox::Ok, MbResult::Ok},
        {"  Format Not Allowed", "  Format Not Allowed", "Image File Error Status", MbButtons::Ok, MbIcon::Stop,
         QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, MbResult::Ok},
        {"<b>not markup</b>", "<b>not markup</b>", "Warning", MbButtons::RetryCancel, MbIcon::Warning,
         QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel,
         MbResult::Cancel},
    };
    QWidget owner;
    TQtUiServices ui(&owner);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ModalAnswerer answer([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), Q(c.shown));
            // Qt's default format guesses from the content, so a message with something like a tag
            // in it, a file name for instance, could be drawn as rich text. Plain text shows
            // "<b>not markup</b>" as it stands.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->windowTitle(), Q(c.caption));
            EXPECT_EQ(box->icon(), c.boxIcon);
            EXPECT_EQ(box->standardButtons(), c.boxButtons);
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.start));
            EXPECT_EQ(box->parentWidget(), &owner);
            QTest::mouseClick(box->button(c.click), Qt::LeftButton);
        });
        EXPECT_EQ(ui.MessageBox(c.text, c.caption, c.buttons, c.icon), c.answer);
    }
}

TEST(QtUiServices, EveryMessageBoxButtonHasItsAccessKey)
{
    struct Case {
        MbButtons buttons;
        std::vector<std::string> texts;  // Ok, Yes, No, Retry, Cancel: those the box has
        Qt::Key key;        // pressed with Alt
        MbResult answer;
    } cases[] = {
        {MbButtons::Ok, {"&OK"}, Qt::Key_O, MbResult::Ok},
        {MbButtons::OkCancel, {"&OK", "&Cancel"}, Qt::Key_O, MbResult::Ok},
        {MbButtons::OkCancel, {"&OK", "&Cancel"}, Qt::Key_C, MbResult::Cancel},
        {MbButtons::YesNo, {"&Yes", "&No"}, Qt::Key_Y, MbResult::Yes},
        {MbButtons::YesNo, {"&Yes", "&No"}, Qt::Key_N, MbResult::No},
        {MbButtons::YesNoCancel, {"&Yes", "&No", "&Cancel"}, Qt::Key_N, MbResult::No},
        {MbButtons::YesNoCancel, {"&Yes", "&No", "&Cancel"}, Qt::Key_C, MbResult::Cancel},
        {MbButtons::RetryCancel, {"&Retry", "&Cancel"}, Qt::Key_R, MbResult::Retry},
    };
    TQtUiServices ui(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.front() + ", Alt+" + QKeySequence(c.key).toString().toStdString());
        ModalAnswerer answer([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            // Collected in the order of this list rather than the order on screen, which depends
            // on the platform's style. button() gives null for a button the box does not have, so
            // the comparison also fails on a button too many or too few.
            std::vector<std::string> texts;
            for (const QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                        QMessageBox::Retry, QMessageBox::Cancel}) {
                if (QAbstractButton* button = box->button(b)) texts.push_back(button->text().toStdString());
            }
            EXPECT_EQ(texts, c.texts);
            // Access keys work in the active window, on keys the window system delivers.
            QApplication::setActiveWindow(box);
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box->windowHandle(), c.key, Qt::AltModifier);
            // An access key clicks the button as the eye can follow: a moment later.
            for (int waited = 0; box->isVisible() && waited < 2000; waited += 10) QTest::qWait(10);
        });
        EXPECT_EQ(ui.MessageBox("Question?", "Tabulon", c.buttons, MbIcon::Question), c.answer);
    }
}

TEST(QtUiServices, EscapeGivesTheAnswerOfTheSafeWayOut)
{
    TQtUiServices ui(nullptr);
    // The key goes to the box itself. QMessageBox takes Cancel as its escape button when it has
    // one, so leaving with Escape is told apart from answering No, which would throw the changes
    // away.
    ModalAnswerer answer([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    EXPECT_EQ(ui.MessageBox("Save changes to file?", "Tabulon", MbButtons::YesNoCancel, MbIcon::Question),
              MbResult::Cancel);
}

// A new folder for each test, removed with the fixture. It holds a layout name in either case and
// one file the layout filter does not match, so that case handling can be seen.
struct Files : ::testing::Test {
    QTemporaryDir dir;
    TQtUiServices ui{nullptr};
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"A.LOF", "b.lof", "c.txt"}) {
            QFile f(dir.filePath(Q(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // The services return whole paths as std::string, so expected values are built from the same
    // folder path and compared in full.
    std::string Path(const char* name) const { return dir.filePath(Q(name)).toStdString(); }
    // A save request as for a layout. The filter alternates a description and its pattern, divided
    // by bars. The extension is given without a dot and in upper case, and is appended just so:
    // "new" becomes "new.LOF", not "new.lof".
    static FileDialogRequest SaveLayout()
    {
        FileDialogRequest r;
        r.save = true;
        r.filter = "Obj Files (*.lof)|*.lof|All files (*.*)|*.*|";
        r.defaultExtension = "LOF";
        r.overwritePrompt = true;
        r.title = "Save As";
        return r;
    }
    // Enters a path in a file dialog and accepts it. An ASSERT that fails in here leaves just this
    // helper; the calling lambda goes on.
    static void Choose(QWidget& modal, const QString& path)
    {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        // Typed as a user would: the name in the dialog's name box, the dialog in the file's
        // folder.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        auto* name = dialog->findChild<QLineEdit*>(Q("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(path).fileName());
        // QFileDialog declares accept() protected, so the call goes through QDialog, where it is
        // public. It is virtual, so the file dialog's own version still runs and reads the name
        // box.
        static_cast<QDialog*>(dialog)->accept();
        // A file dialog stays open when it refuses the name, so being hidden shows that the name
        // was taken.
        EXPECT_FALSE(dialog->isVisible());
    }
};

TEST_F(Files, TheOpenDialogOffersBothCasesOfTheFilterAndItsTitle)
{
    FileDialogRequest r;
    r.filter = "Obj Files (*.lof)|*.lof|All files (*.*)|*.*|";
    // Counted from 1, so 2 selects "All files", as the check on the selected filter shows.
    r.filterIndex = 2;
    r.defaultExtension = "LOF";
    r.fileMustExist = true;
    r.title = "Open";
    r.initialName = Path("b.lof");
    ModalAnswerer answer([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), Q("Open"));
        // Matching by pattern may depend on case, so "*.lof" is offered with "*.LOF" beside it;
        // otherwise A.LOF could go unlisted. "*.*" becomes "*", since the former would leave out
        // names without a dot.
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{Q("Obj Files (*.lof) (*.lof *.LOF)"), Q("All files (*.*) (*)")}));
        EXPECT_EQ(dialog->selectedNameFilter(), Q("All files (*.*)"));  // shown without the added patterns
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        static_cast<QDialog*>(dialog)->accept();  // on the initial name
    });
    const auto chosen = ui.ChooseFile(r);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).fileName(), Q("b.lof"));
}

TEST_F(Files, AnOpenDialogOfSeveralFilesGivesEveryOneChosen)
{
    FileDialogRequest r;
    r.filter = "Obj Files (*.lof)|*.lof|All files (*.*)|*.*|";
    r.fileMustExist = true;
    r.title = "Import Label Templates";
    // The slash at the end makes this a folder with no file name, so the dialog starts in it with
    // nothing chosen.
    r.initialName = dir.path().toStdString() + "/";
    ModalAnswerer answer([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), Q("Import Label Templates"));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        auto* name = dialog->findChild<QLineEdit*>(Q("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Several names in the name box are written in quotes with a space between them;
        // QFileDialog splits them and resolves each against its current folder. The result is
        // expected as full paths in the order typed.
        name->setText(Q("\"A.LOF\" \"b.lof\""));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(ui.ChooseFiles(r), (std::vector<std::string>{Path("A.LOF"), Path("b.lof")}));

    // A cancelled choice of several files is an empty list, where ChooseFile gives nullopt.
    ModalAnswerer cancel([&](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    EXPECT_TRUE(ui.ChooseFiles(r).empty());
}

TEST_F(Files, SavingANewNameGainsTheDefaultExtensionWithoutAQuestion)
{
    // This answerer deals with the file dialog alone. The request has overwritePrompt set, but
    // new.LOF does not exist, so no question may follow.
    ModalAnswerer answer([&](QWidget& modal) { Choose(modal, dir.filePath(Q("new"))); });
    EXPECT_EQ(ui.ChooseFile(SaveLayout()), Path("new.LOF"));
}

TEST_F(Files, OverwritingAsksFirstAndNoGoesBackToTheDialog)
{
    // Declared outside the callbacks because they must outlive them: the question opens after the
    // file dialog's callback has returned, and the reopened dialog after the question's. An
    // answerer local to a callback would be gone before its dialog appeared.
    std::optional<ModalAnswerer> question, again;
    ModalAnswerer first([&](QWidget& modal) {
        // The name is typed without its extension. The check for an existing file has to come
        // after the extension is added: "A" is not there, "A.LOF" is, and the question must name
        // the latter.
        Choose(modal, dir.filePath(Q("A")));
        question.emplace([&](QWidget& box) {
            auto* mb = qobject_cast<QMessageBox*>(&box);
            ASSERT_NE(mb, nullptr);
            EXPECT_EQ(mb->text(), QString::fromStdString(Path("A.LOF")) + Q(" already exists.\nDo you want to replace it?"));
            EXPECT_EQ(static_cast<QAbstractButton*>(mb->defaultButton()), mb->button(QMessageBox::No));
            QTest::mouseClick(mb->button(QMessageBox::No), Qt::LeftButton);
            // Set up after the click on No, since the file dialog comes back once this callback
            // has returned. Rejecting it ends the whole call with nullopt.
            again.emplace([&](QWidget& reopened) {
                EXPECT_NE(qobject_cast<QFileDialog*>(&reopened), nullptr);
                qobject_cast<QDialog*>(&reopened)->reject();
            });
        });
    });
    EXPECT_EQ(ui.ChooseFile(SaveLayout()), std::nullopt);
    // Ends the answerers of the first run before the second one opens its dialogs.
    question.reset();
    again.reset();

    std::optional<ModalAnswerer> yes;
    ModalAnswerer second([&](QWidget& modal) {
        // With the extension already typed none is added, so the path is A.LOF and not A.LOF.LOF.
        Choose(modal, dir.filePath(Q("A.LOF")));
        yes.emplace([](QWidget& box) {
            QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Yes), Qt::LeftButton);
        });
    });
    EXPECT_EQ(ui.ChooseFile(SaveLayout()), Path("A.LOF"));
}

TEST_F(Files, CreatingAFileThatIsNotThereAsksFirst)
{
    // No title is set here, so the dialog falls back to "Save As". With createPrompt the question
    // is asked for a file that does not exist, the reverse of overwritePrompt, and again about the
    // name with its extension: "out" is asked about as out.TXT.
    FileDialogRequest r;
    r.save = true;
    r.filter = "Export Files (*.txt)|*.TXT|All files (*.*)|*.*|";
    r.defaultExtension = "TXT";
    r.createPrompt = true;
    std::optional<ModalAnswerer> question;
    ModalAnswerer first([&](QWidget& modal) {
        EXPECT_EQ(qobject_cast<QFileDialog*>(&modal)->windowTitle(), Q("Save As"));
        Choose(modal, dir.filePath(Q("out")));
        question.emplace([&](QWidget& box) {
            auto* mb = qobject_cast<QMessageBox*>(&box);
            ASSERT_NE(mb, nullptr);
            EXPECT_EQ(mb->text(), QString::fromStdString(Path("out.TXT")) +
                                      Q("\nThis file does not exist.\nDo you want to create it?"));
            QTest::mouseClick(mb->button(QMessageBox::Yes), Qt::LeftButton);
        });
    });
    EXPECT_EQ(ui.ChooseFile(r), Path("out.TXT"));
}

TEST_F(Files, CancelChoosesNothing)
{
    ModalAnswerer answer([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_EQ(ui.ChooseFile(SaveLayout()), std::nullopt);
}

// Every file dialog the program shows comes from ChooseFile; none of them may delete or
// rename what it lists. Qt's own dialog deletes a selected folder with all it holds on
// Delete + Yes unless it is read-only.
TEST_F(Files, NoFileDialogDeletesOrRenames)
{
    FileDialogRequest importRequest;
    importRequest.filter = "All files  (*.*)|*.*|";
    importRequest.fileMustExist = true;
    FileDialogRequest exportRequest;
    exportRequest.save = true;
    exportRequest.filter = "Export Files (*.txt)|*.TXT|";
    exportRequest.createPrompt = true;
    // The callers differ in their requests but must all end in a dialog with the same limits. What
    // they return is ignored, as the dialogs are rejected.
    struct Case {
        const char* what;
        std::function<void()> open;
    } cases[] = {
        {"File > Open", [&] { ChooseLayoutToOpen(ui); }},
        {"Save As", [&] { ui.ChooseFile(SaveLayout()); }},
        {"an import's open dialog", [&] { ui.ChooseFile(importRequest); }},
        {"an export's save dialog", [&] { ui.ChooseFile(exportRequest); }},
        {"the templates' open dialog", [&] { ui.ChooseFile(TemplateFileRequest({}, dir.path().toStdString(), "")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made again for each case, so a folder lost in one case does not fail the next. mkpath
        // also succeeds when the folder is already there.
        ASSERT_TRUE(QDir(dir.path()).mkpath(Q("keep")));
        {
            QFile inner(dir.filePath(Q("keep/inner.LOF")));
            ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
        }
        // Whatever question the dialog asks before deleting is answered Yes, as the user who
        // deleted a folder did.
        QTimer yes;
        QObject::connect(&yes, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* b = box->button(QMessageBox::Yes)) b->click();
            }
        });
        // The timer also fires inside nested event loops, so a question raised by the delete
        // action would be answered while the call that raised it is still waiting.
        yes.start(10);
        ModalAnswerer answer([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            // The option is checked by itself, then its effect through the list, the menu and the
            // files on disk.
            EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
            dialog->setDirectory(dir.path());
            auto* list = dialog->findChild<QAbstractItemView*>(Q("listView"));
            ASSERT_NE(list, nullptr);
            // The folder's entry, once the dialog's model has read the directory.
            QModelIndex folder;
            // The dialog's file model reads the folder in the background and adds its rows as
            // events are handled, so the entry is polled for, up to about three seconds, rather
            // than looked up once.
            for (int waited = 0; !folder.isValid() && waited < 3000; waited += 10) {
                QTest::qWait(10);
                const QModelIndexList found =
                    list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                         Q("keep"), 1, Qt::MatchExactly);
                if (!found.isEmpty()) folder = found.constFirst();
            }
            ASSERT_TRUE(folder.isValid());
            // Item views take mouse events on their viewport. The click selects the folder, which
            // is what the delete action would work on; without a selection the test would prove
            // nothing.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(folder).center());
            ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
            // The list's own menu (which runs until closed) offers neither; its Delete, were it
            // there, is chosen.
            bool menuSeen = false;
            // Has to be started before the menu is asked for, because that call returns only when
            // the menu has closed. The lambda then runs in the menu's own event loop.
            QTimer::singleShot(50, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                menuSeen = true;
                QAction* remove = nullptr;
                for (QAction* a : menu->actions()) {
                    if (a->objectName() == Q("qt_delete_action") || a->objectName() == Q("qt_rename_action")) {
                        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
                    }
                    if (a->objectName() == Q("qt_delete_action")) remove = a;
                }
                menu->close();
                if (remove) remove->trigger();  // a disabled action does nothing
            });
            // Raising the signal directly opens the list's menu at the folder without a simulated
            // right click.
            list->customContextMenuRequested(list->visualRect(folder).center());
            // Without this check the test would pass unseen if no menu had opened and the lambda
            // had returned early.
            EXPECT_TRUE(menuSeen);
            dialog->reject();
        });
        c.open();
        // The file inside the folder is what counts: it is gone if the folder was deleted and not
        // found under this path if the folder was renamed.
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(Q("keep/inner.LOF"))));
    }
}

TEST(QtUiServices, TheConsoleOpensOnItsFirstLineAndAgainAfterItWasClosed)
{
    TQtUiServices ui(nullptr);
    // Asking for the console must not create its window; the first line does.
    EXPECT_EQ(ui.Console().Window(), nullptr);
    ui.ConsoleLine("Error:  disk full or disk write error.");
    ui.ConsoleLine("second line");
    QPlainTextEdit* window = ui.Console().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isReadOnly());
    EXPECT_EQ(window->toPlainText(), Q("Error:  disk full or disk write error.\nsecond line"));
    // Many more lines, so that there is something to scroll. Events are handled before the scroll
    // bar is read, so that pending layout work is done, and the view must then stand at its end.
    for (int i = 0; i < 200; ++i) ui.ConsoleLine("line " + std::to_string(i));
    QApplication::processEvents();
    auto* bar = window->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());

    window->close();
    // A deferred delete waits for the event loop, which this test does not return to, so it is
    // delivered by hand. Window() must then give null rather than a pointer to the deleted window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui.Console().Window(), nullptr);
    ui.ConsoleLine("again");
    ASSERT_NE(ui.Console().Window(), nullptr);
    // The new window starts empty; lines written before the close do not come back.
    EXPECT_EQ(ui.Console().Window()->toPlainText(), Q("again"));
    ui.Console().Window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QtUiServices, DialogsNotPluggedInSaySoAndPluggedOnesRunOverTheParent)
{
    QWidget owner;
    TQtUiServices ui(&owner);
    std::string text = "keep";
    TBarCodeParams params;
    uint8_t symbology = 2;
    TObjectStyle style;
    // Nothing has been plugged in for these, so a call shows a notice and returns false, as if
    // cancelled, and the caller's values stay as they were.
    const std::function<bool()> unplugged[] = {
        [&] { return ui.EditText(text, {1, 2}); },
        [&] { return ui.EditBarCode(params, symbology, {1, 2}); },
        [&] { return ui.EditPalette(style); },
    };
    for (const auto& run : unplugged) {
        ModalAnswerer answer([](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), Q("This dialog is not available yet."));
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_FALSE(run());
    }
    EXPECT_EQ(text, "keep");

    // A plugged dialog gets the services' parent window and the point the caller passed. Its
    // return value and its change to the text must reach the caller.
    ui.dialogs.editText = [&](QWidget* parent, std::string& t, IntPoint at) {
        EXPECT_EQ(parent, &owner);
        EXPECT_EQ(at, (IntPoint{1, 2}));
        t = "typed";
        return true;
    };
    EXPECT_TRUE(ui.EditText(text, {1, 2}));
    EXPECT_EQ(text, "typed");
    // The services have a dialog of their own for this one, so the hook must take precedence;
    // nothing is set up here to answer a modal dialog.
    ui.dialogs.editGotoRecord = [](QWidget*, std::string& t) {
        t = "7";
        return true;
    };
    EXPECT_TRUE(ui.EditGotoRecord(text));
    EXPECT_EQ(text, "7");
}

TEST(QtUiServices, TheOwnDialogsRunWhenNothingElseIsPluggedIn)
{
    TQtUiServices ui(nullptr);
    std::string number = "old";
    ModalAnswerer gotoAnswer([](QWidget& modal) {
        EXPECT_EQ(modal.objectName(), Q("DBGOTO"));
        QTest::keyClicks(modal.findChild<QLineEdit*>(Q("ctl101")), Q("12"));
        qobject_cast<QDialog*>(&modal)->accept();
    });
    EXPECT_TRUE(ui.EditGotoRecord(number));
    // Neither "old" nor "old12": the earlier value must not remain in front of what is typed.
    EXPECT_EQ(number, "12");

    TTextImportOptions options = StartupTextImportOptions();
    ModalAnswerer importAnswer([](QWidget& modal) {
        EXPECT_EQ(modal.objectName(), Q("ASCIIIMPORT"));
        modal.findChild<QRadioButton*>(Q("ctl112"))->click();
        qobject_cast<QDialog*>(&modal)->accept();
    });
    EXPECT_TRUE(ui.EditTextImportOptions(options));
    // The radio buttons exclude one another, so choosing the semicolon must also leave the tab at
    // 0.
    EXPECT_EQ(options.Semicolon, 1);
    EXPECT_EQ(options.Tab, 0);

    for (const char* name : {"DBLOCATE", "DBSORT"}) {
        SCOPED_TRACE(name);
        TLocateForm locate;
        TSortForm sort;
        ModalAnswerer cancel([&](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), Q(name));
            qobject_cast<QDialog*>(&modal)->reject();
        });
        EXPECT_FALSE(std::string(name) == "DBLOCATE" ? ui.EditLocate(locate, {"NAME"})
                                                     : ui.EditSort(sort, {"Not selected", "NAME"}, 2));
    }
}

TEST(QtUiServices, TheFontDialogOpensOnTheFontAndItsColourAndGivesBothBack)
{
    TQtUiServices ui(nullptr);
    LogFont font;
    // A negative height is the character height in pixels: 16 * 72 / 96 gives 12 points, and the
    // -12 set further down gives 9.
    font.Height = -16;  // 12 points
    font.Weight = 400;
    font.Escapement = 900;
    font.SetFace("DejaVu Sans");
    TColorRef colour = RGB(0, 0, 128);
    ModalAnswerer answer([](QWidget& modal) {
        auto* dialog = dynamic_cast<TFontDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_DOUBLE_EQ(dialog->CurrentFont().pointSizeF(), 12.0);
        EXPECT_EQ(dialog->CurrentFont().family(), Q("DejaVu Sans"));
        EXPECT_EQ(dialog->CurrentFont().weight(), QFont::Normal);
        EXPECT_FALSE(dialog->CurrentFont().italic());
        EXPECT_EQ(dialog->ColourBox()->currentText(), Q("Navy"));
        // Navy is one of the sixteen named colours, so no entry is added for it.
        EXPECT_EQ(dialog->ColourBox()->count(), 16);
        EXPECT_EQ(dialog->findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly).size(), 1);
        LogFont bold;
        bold.Height = -12;  // 9 points
        bold.Weight = 700;
        bold.Italic = 1;
        bold.Underline = 1;
        bold.SetFace("DejaVu Sans");
        dialog->SetCurrentFont(DialogFontFromLogFont(bold));
        dialog->ColourBox()->setCurrentIndex(dialog->ColourBox()->findText(Q("Red")));
        dialog->accept();
    });
    EXPECT_TRUE(ui.ChooseFont(font, colour));
    EXPECT_EQ(font.Height, -12);
    EXPECT_EQ(font.Weight, 700);
    EXPECT_EQ(font.Underline, 1);
    EXPECT_EQ(font.Italic, 1);
    // The font set in the dialog carried no angle, so the 900 must come from the record passed in:
    // the choice is merged into it and does not replace it.
    EXPECT_EQ(font.Escapement, 900);
    EXPECT_EQ(font.Face(), "DejaVu Sans");
    EXPECT_EQ(colour, RGB(255, 0, 0));

    const LogFont before = font;
    ModalAnswerer cancel([](QWidget& modal) {
        auto* dialog = dynamic_cast<TFontDialog*>(&modal);
        EXPECT_EQ(dialog->ColourBox()->currentText(), Q("Red"));
        // Changed and then rejected, so the checks after the call show that neither the font nor
        // the colour is written back on cancel.
        dialog->SetCurrentFont(QFont(Q("DejaVu Serif"), 30));
        dialog->reject();
    });
    EXPECT_FALSE(ui.ChooseFont(font, colour));
    EXPECT_EQ(font, before);
    EXPECT_EQ(colour, RGB(255, 0, 0));
}

TEST(QtUiServices, AColourOutsideTheSixteenStaysOnOfferInTheFontDialog)
{
    TQtUiServices ui(nullptr);
    LogFont font;
    // 13 * 72 / 96 is 9.75 points, not a whole size, yet accepting the dialog unchanged must give
    // -13 back.
    font.Height = -13;
    font.SetFace("DejaVu Sans");
    TColorRef colour = RGB(12, 34, 56);
    ModalAnswerer answer([](QWidget& modal) {
        auto* dialog = dynamic_cast<TFontDialog*>(&modal);
        // The sixteen and one more for the colour passed in. Without that entry the box could not
        // stand on the current colour, and OK would replace it with a listed one.
        EXPECT_EQ(dialog->ColourBox()->count(), 17);
        EXPECT_EQ(dialog->ColourBox()->currentText(), Q("Custom"));
        dialog->accept();
    });
    EXPECT_TRUE(ui.ChooseFont(font, colour));
    EXPECT_EQ(colour, RGB(12, 34, 56));
    EXPECT_EQ(font.Height, -13);
}

TEST(QtUiServices, TheColourDialogKeepsItsCustomColoursForTheRun)
{
    TQtUiServices ui(nullptr);
    TColorRef colour = RGB(0, 128, 0);
    ModalAnswerer first([](QWidget& modal) {
        auto* dialog = qobject_cast<QColorDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(0, 128, 0));
        // Qt keeps custom colours for the whole application, not in the dialog. ChooseColor has to
        // copy them into the services once the dialog closes, which the check on CustomColours()
        // shows.
        QColorDialog::setCustomColor(3, QColor(10, 20, 30));
        dialog->setCurrentColor(QColor(200, 100, 50));
        dialog->accept();
    });
    EXPECT_TRUE(ui.ChooseColor(colour));
    EXPECT_EQ(colour, RGB(200, 100, 50));
    EXPECT_EQ(ui.CustomColours()[3], RGB(10, 20, 30));

    // Overwrites Qt's slot between the two runs, so the second dialog shows the earlier colour
    // only if ChooseColor puts the kept ones back before opening it.
    QColorDialog::setCustomColor(3, Qt::white);  // whatever else happened meanwhile
    ModalAnswerer second([](QWidget& modal) {
        EXPECT_EQ(QColorDialog::customColor(3), QColor(10, 20, 30));
        qobject_cast<QDialog*>(&modal)->reject();
    });
    EXPECT_FALSE(ui.ChooseColor(colour));
    EXPECT_EQ(colour, RGB(200, 100, 50));
}

} // namespace
} // namespace tabulon::desktop
