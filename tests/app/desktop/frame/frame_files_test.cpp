// The frame and the layout files: the title names the layout, the File menus offer the
// recent layouts (kept in the settings), and files dropped on the frame open or import.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "app/desktop/frame/recent_layouts_settings.h"
#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/ui/commands.h"
#include "support/layout_fixtures.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

using Texts = std::vector<std::string>;

// Each test starts with the frame shown, its child windows open, no kept recent layouts and a
// temporary directory of its own. Answers go into ui before the action that asks for them; a
// question without one fails the test through the hook in FrameTest.
class FrameFiles : public FrameTest {
protected:
    void SetUp() override
    {
        // Another test's recent layouts are no business of this one.
        QSettings().remove(QStringLiteral("RecentLayouts"));
        MakeFrame();
        OpenWindows();
    }
    // A layout on disk with one line.
    std::string MakeLayout(const std::string& name)
    {
        // A second program state writes the file, so the document, file name and recent layouts of
        // the state under test stay as they were.
        ScriptedUi otherUi;
        TProgramState other(otherUi);
        fixtures::AddPoints(other.Document, okLine, {{0, 0}, {500, 500}});
        const std::string path = dir.File(name);
        // EXPECT and not ASSERT, because a fatal googletest assertion cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(SaveLayout(other, path));
        return path;
    }
    // Looked up afresh at each call: the bar changes with the active window, so a popup kept from
    // before an Activate could belong to another menu.
    QMenu* FilePopup() const { return frame->menuBar()->actions().at(0)->menu(); }
    // The File popup as it shows: its visible items' texts, separators as "-".
    Texts ShownFileItems() const
    {
        Texts t;
        for (QAction* a : FilePopup()->actions()) {
            if (a->isVisible()) t.push_back(a->isSeparator() ? "-" : a->text().toStdString());
        }
        return t;
    }
    // The min keeps the start inside the vector: asking for 6 of 4 items gives those 4. The vector
    // is taken by value, so both iterators belong to the same copy.
    Texts Tail(Texts all, size_t n) const { return Texts(all.end() - std::min(n, all.size()), all.end()); }
    // The index counts from 0 and the menu from 1, so RecentItem(0) is the item shown as "&1 ...".
    // A slot without a layout still has its action, hidden, which lets a test ask it for
    // isVisible().
    QAction* RecentItem(size_t index) const
    {
        return frame->MenuAction(frame->ShownMenu(), RecentLayoutCommand(index));
    }
    std::string Title() const { return frame->windowTitle().toStdString(); }
    // A copy of the example, whose record boxes fill the database window.
    void OpenExample()
    {
        for (const std::string ext : {".LOF", ".LDB", ".LBG"}) {
            const std::string example = std::string(TABULON_DATA_DIR) + "/examples/ADDRESS" + ext;
            // copy_file throws when the target is already there, so a test can call OpenExample
            // once.
            std::filesystem::copy_file(example, dir.File("ADDRESS" + ext));
        }
        // A failure here leaves OpenExample but not the test that called it.
        ASSERT_TRUE(OpenLayoutPath(state, dir.File("ADDRESS.LOF")));
        Settle();
    }

    // A drag of urls over the frame, and whether the frame took it.
    bool Drag(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = frame->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts out refused, so a true result can only come from a handler that accepted the
        // drag. No drop follows, so nothing is opened.
        enter.setAccepted(false);
        QApplication::sendEvent(frame.get(), &enter);
        return enter.isAccepted();
    }
    bool Drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at = frame->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(frame.get(), &enter);
        // A drop is delivered only where the drag was accepted before, as Qt itself does it.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(frame.get(), &drop);
        EXPECT_TRUE(ui.messages.empty()) << "the questions wait until the drop has returned";
        // The work put off by the drop runs here and uses up the scripted answers, so ui.answers
        // has to be filled before Drop is called.
        Settle();
        return drop.isAccepted();
    }

    fixtures::TempDir dir;
};

TEST_F(FrameFiles, TheTitleNamesTheLayoutItFollows)
{
    EXPECT_EQ(Title(), "Tabulon");
    const std::string a = MakeLayout("ADDRESS.LOF");
    ASSERT_TRUE(OpenLayoutPath(state, a));
    EXPECT_EQ(Title(), "Tabulon - ADDRESS.LOF");
    ui.files = {dir.File("Copy of it.lof")};
    ui.answers = {MbResult::No};  // the reset offer
    ASSERT_TRUE(SaveLayoutAsCommand(state));
    EXPECT_EQ(Title(), "Tabulon - Copy of it.lof");
    // No answer is scripted for New: the layout has just been saved, so no question about changes
    // may come up.
    frame->Command(cmNew);
    Settle();
    EXPECT_EQ(Title(), "Tabulon") << "a new layout has no name";
    if (frame->StockSelection()) frame->StockSelection()->close();
}

TEST_F(FrameFiles, TheRecentLayoutsStandAboveExitInEveryFileMenuAndInTheSettings)
{
    EXPECT_EQ(Tail(ShownFileItems(), 3), (Texts{"&Use Built-in Database", "-", "E&xit"})) << "none yet: no place for them";
    // The ampersand in the second name must come out doubled in the item, or Qt would take it for
    // the mark of an access key.
    const std::string a = MakeLayout("A.LOF"), b = MakeLayout("B & C.LOF");
    ASSERT_TRUE(OpenLayoutPath(state, a));
    ASSERT_TRUE(OpenLayoutPath(state, b));
    // The layout opened last comes first, so b is number 1 although a was opened before it. The
    // second separator is there only when the list has entries.
    EXPECT_EQ(Tail(ShownFileItems(), 6), (Texts{"&Use Built-in Database", "-", "&1 B && C.LOF", "&2 A.LOF", "-", "E&xit"}));
    EXPECT_EQ(ReadRecentLayouts(), (Texts{b, a}));

    // Each kind of window puts its own File menu on the bar, so the list has to be right in those
    // as well.
    for (TMdiChild* child : {frame->PreviewWindow(), frame->DatabaseWindow()}) {
        Activate(child);
        EXPECT_EQ(Tail(ShownFileItems(), 4), (Texts{"&1 B && C.LOF", "&2 A.LOF", "-", "E&xit"}));
    }
    // Asked of TMenuId::Main by name, not of the menu being shown. Two layouts fill two slots; the
    // third action exists but stays hidden.
    EXPECT_TRUE(frame->MenuAction(TMenuId::Main, cmRecentLayout2)->isVisible());
    EXPECT_FALSE(frame->MenuAction(TMenuId::Main, cmRecentLayout3)->isVisible());

    // Highlighting one shows its whole path in the hint pane.
    emit FilePopup()->hovered(RecentItem(1));
    // Index 1 is the older layout, so the pane must give the full path of A.LOF and not the item's
    // "&2 A.LOF".
    Settle();
    EXPECT_EQ(Pane(kPaneHint), a);
}

// Runs on the plain FrameTest because the settings and the list must be filled before the frame is
// made, and the SetUp of FrameFiles would already have made one.
TEST_F(FrameTest, ARunStartsWithTheRecentLayoutsTheSettingsKept)
{
    WriteRecentLayouts({"/l/X.LOF", "/l/Y.LOF"});
    state.RecentLayouts.Assign(ReadRecentLayouts());
    MakeFrame();
    QMenu* file = frame->menuBar()->actions().at(0)->menu();
    Texts shown;
    for (QAction* a : file->actions()) {
        if (a->isVisible() && !a->isSeparator()) shown.push_back(a->text().toStdString());
    }
    // With no child window open the menu is short. The test creates neither file, so the names
    // come from the list alone, cut down to their last part and in the order kept.
    EXPECT_EQ(shown, (Texts{"&New\tCtrl+N", "&1 X.LOF", "&2 Y.LOF", "E&xit"}));
    // FrameTest does not clear the settings, so the test takes its own entries out again.
    QSettings().remove(QStringLiteral("RecentLayouts"));
}

TEST_F(FrameFiles, ChoosingARecentLayoutOpensItAsOpenWouldAndAGoneOneLeavesTheList)
{
    const std::string a = MakeLayout("A.LOF"), b = MakeLayout("B.LOF");
    ASSERT_TRUE(OpenLayoutPath(state, a));
    ASSERT_TRUE(OpenLayoutPath(state, b));
    fixtures::AddRectangle(state.Document, 0, 0, 100, 100);
    // The rectangle was added straight to the document, so the mark that brings the save question
    // is set by hand.
    state.Document.Modified = 1;

    // Cancel to the question keeps everything.
    ui.answers = {MbResult::Cancel};
    // b was opened last and stands at 0, so index 1 is a.
    RecentItem(1)->trigger();
    Settle();
    EXPECT_EQ(ui.Texts(), Texts{"Save changes to file?"});
    EXPECT_EQ(state.Document.FileName, b);
    // The line from B.LOF and the rectangle added above: the unsaved change survived the Cancel.
    EXPECT_EQ(state.Document.Objects.Count(), 2u);

    // Messages pile up in the script, so they are cleared for the next comparison to see new ones
    // only.
    ui.messages.clear();
    ui.answers = {MbResult::No};
    RecentItem(1)->trigger();
    Settle();
    EXPECT_EQ(state.Document.FileName, a);
    // One line from A.LOF; the rectangle went with the discarded changes.
    EXPECT_EQ(state.Document.Objects.Count(), 1u);
    EXPECT_EQ(Title(), "Tabulon - A.LOF");
    EXPECT_EQ(RecentItem(0)->text().toStdString(), "&1 A.LOF");
    EXPECT_EQ(ReadRecentLayouts(), (Texts{a, b}));

    // A layout that is gone says so and leaves the menus and the settings.
    std::filesystem::remove(b);
    ui.messages.clear();
    ui.answers = {MbResult::Ok};
    // Opening a moved it to the top, so index 1 is now the removed b. Nothing has changed since a
    // was loaded, so the one message expected is that b is gone.
    RecentItem(1)->trigger();
    Settle();
    EXPECT_EQ(ui.Texts(), Texts{RecentLayoutGoneText(b)});
    EXPECT_EQ(state.Document.FileName, a);
    EXPECT_FALSE(RecentItem(1)->isVisible());
    EXPECT_EQ(Tail(ShownFileItems(), 3), (Texts{"&1 A.LOF", "-", "E&xit"}));
    EXPECT_EQ(ReadRecentLayouts(), Texts{a});
}

TEST_F(FrameFiles, ALayoutDroppedOnTheFrameOpensWithTheQuestionOfOpen)
{
    const std::string a = MakeLayout("Dropped.lof");
    fixtures::AddRectangle(state.Document, 0, 0, 100, 100);
    state.Document.Modified = 1;
    ui.answers = {MbResult::Cancel};
    EXPECT_TRUE(Drop(a));
    EXPECT_EQ(ui.Texts(), Texts{"Save changes to file?"});
    EXPECT_EQ(state.Document.Objects.Count(), 1u) << "Cancel keeps the layout";
    EXPECT_EQ(Title(), "Tabulon");

    ui.messages.clear();
    ui.answers = {MbResult::No};
    EXPECT_TRUE(Drop(a));
    EXPECT_EQ(state.Document.FileName, a);
    // The kind tells the two layouts apart, as both hold one object: the rectangle before, the
    // line after.
    EXPECT_EQ(state.Document.Objects.At(0).Kind(), okLine);
    EXPECT_EQ(Title(), "Tabulon - Dropped.lof");
    EXPECT_TRUE(ui.fileRequests.empty()) << "no open dialog";
}

TEST_F(FrameFiles, ADataFileDroppedOnTheFrameIsImportedWhenAskedSoAndTheDatabaseWindowShowsIt)
{
    dir.Write("people.csv", "Ann,Berlin\r\nBob,Paris\r\nCid,Rome\r\n");
    // Closed first, so that the import has to bring the window back; Settle then runs the deferred
    // deletion.
    frame->DatabaseWindow()->CloseWithoutAsking();
    Settle();
    TTextImportOptions comma = StartupTextImportOptions();
    // Comma in place of tab, so "Ann,Berlin" gives two columns. Header is not turned on here, and
    // the first line counts as one of the 3 records.
    comma.Tab = 0;
    comma.Comma = 1;
    ui.textImportOptions = {comma};
    ui.answers = {MbResult::No, MbResult::Ok};  // import rather than merge; the summary
    EXPECT_TRUE(Drop(dir.File("people.csv")));
    EXPECT_TRUE(ui.fileRequests.empty()) << "the file was given";
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Merge the labels straight from people.csv (Yes), or import it into the database (No)?");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNoCancel);
    // 24 characters are the two lines with the break between them, 11 + 2 + 11; what the summary
    // says after that is left open.
    EXPECT_EQ(ui.messages[1].text.substr(0, 24), "Columns = 2\n\rRows    = 3");
    EXPECT_FALSE(state.Merging());
    EXPECT_EQ(state.Document.DbLayout.RecordCount, 3);
    EXPECT_EQ(state.Document.FileName, dir.File("people.lof"));
    EXPECT_EQ(Title(), "Tabulon - people.lof");
    ASSERT_NE(frame->DatabaseWindow(), nullptr) << "made again to show the records";
    EXPECT_EQ(frame->ActiveChild(), frame->DatabaseWindow());
}

TEST_F(FrameFiles, ADataFileDroppedOnTheFrameMergesWhenAskedSoAndThePreviewShowsIt)
{
    OpenExample();
    dir.Write("people.csv", "Name,Street,City\r\nAnn,1 Via Roma,Rome\r\nBob,2 Rue,Paris\r\n");
    // Taken after people.csv is written, so the comparison at the end covers the example's files
    // and the data file.
    const auto before = dir.Snapshot();
    TTextImportOptions comma = StartupTextImportOptions();
    comma.Tab = 0;
    comma.Comma = 1;
    // The first line gives the column names, which leaves 2 of the 3 lines as records.
    comma.Header = 1;
    // Cancel changes nothing.
    ui.answers = {MbResult::Cancel};
    EXPECT_TRUE(Drop(dir.File("people.csv")));
    EXPECT_FALSE(state.Merging());
    // Yes merges: the options, the mapping as proposed, and the preview shows the labels.
    ui.messages.clear();
    ui.answers = {MbResult::Yes};
    ui.textImportOptions = {comma};
    // Used twice: as the scripted answer to the mapping dialog and as the proposal expected in it.
    // A row pairs a field with a column index from 0, so {"Street", 1} takes "1 Via Roma" from
    // Ann's line.
    TMergeMapForm mapping;
    mapping.DataName = "people.csv";
    mapping.RecordCount = 2;
    mapping.Columns = {"Name", "Street", "City"};
    mapping.FirstValues = {"Ann", "1 Via Roma", "Rome"};
    mapping.Rows = {{"Name", 0}, {"Street", 1}, {"City", 2}};
    ui.mergeMaps = {mapping};
    EXPECT_TRUE(Drop(dir.File("people.csv")));
    // One request after two drops: the cancelled one never got as far as the mapping.
    ASSERT_EQ(ui.mergeMapRequests.size(), 1u);
    EXPECT_EQ(ui.mergeMapRequests[0], mapping) << "each field beside the column of its name";
    ASSERT_TRUE(state.Merging());
    EXPECT_EQ(frame->MergeStatus().toStdString(), "Merging people.csv \u2014 2 records");
    EXPECT_EQ(frame->ActiveChild(), frame->PreviewWindow());
    EXPECT_EQ(state.Document.FileName, dir.File("ADDRESS.LOF")) << "nothing imported";
    EXPECT_EQ(dir.Snapshot(), before) << "nothing written";
}

TEST_F(FrameFiles, AFileDroppedOnAWindowInsideTheFrameIsTheFramesNotARecordBoxsText)
{
    // The example's record boxes in the database window.
    OpenExample();
    const std::string a = MakeLayout("Boxed.lof");
    QLineEdit* box = frame->DatabaseWindow()->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a))});
    data.setText(QString::fromStdString(a));  // as file managers give it too
    QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(box, &enter);
    // This alone proves little, since a line edit accepts dragged text by itself; the file name
    // after the drop shows who took it.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    Settle();
    EXPECT_EQ(state.Document.FileName, a) << "opened, not typed";
    EXPECT_EQ(state.Document.Modified, 0);
}

// The counterpart of the test before: without a URL in the data the drag is left to the line edit.
TEST_F(FrameFiles, TextDraggedOntoARecordBoxIsStillTheBoxs)
{
    OpenExample();
    QLineEdit* box = frame->DatabaseWindow()->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    QMimeData text;
    text.setText(QStringLiteral("Ann"));
    QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(box, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(state.Document.FileName, dir.File("ADDRESS.LOF"));
}

TEST_F(FrameFiles, OnlyOneLocalLayoutOrDataFileMayBeDropped)
{
    const std::string a = MakeLayout("A.LOF");
    // One letter is no real spreadsheet, so the drag cannot be accepted for its content.
    dir.Write("sheet.xls", "x");
    const struct {
        const char* what;
        QList<QUrl> urls;
        bool taken;
    } rows[] = {
        {"a layout", {QUrl::fromLocalFile(QString::fromStdString(a))}, true},
        {"a spreadsheet", {QUrl::fromLocalFile(QString::fromStdString(dir.File("sheet.xls")))}, true},
        {"a picture", {QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))}, false},
        {"a record file", {QUrl::fromLocalFile(QStringLiteral("/tmp/ADDRESS.LDB"))}, false},
        {"two layouts", {QUrl::fromLocalFile(QString::fromStdString(a)), QUrl::fromLocalFile(QString::fromStdString(a))},
         false},
        {"a layout on the web", {QUrl(QStringLiteral("https://example.org/A.LOF"))}, false},
        {"nothing", {}, false},
    };
    for (const auto& r : rows) EXPECT_EQ(Drag(r.urls), r.taken) << r.what;
    // Dragging over the frame asks nothing; questions belong to the drop.
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace tabulon::desktop::testing
