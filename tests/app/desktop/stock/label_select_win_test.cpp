/*
 * Drives the stock selection window, and the layout window it opens, with mouse and key events,
 * then checks the widgets against the TProgramState they work on. The fixture fills the state with
 * two stocks, builds the window on it and shows it. Questions and file choices are answered by
 * ScriptedUi: a test loads the answers before the step that needs them and afterwards reads the
 * recorded messages and file requests. Choices and edits reach ActiveStock at once, while closing
 * or rejecting the selection window must bring StockList back to what it was.
 */
#include "app/desktop/stock/label_select_win.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/stock/label_layout_win.h"
#include "core/commands/stock_import_report.h"
#include "core/program/program_state.h"
#include "core/stock/stock_fields.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::desktop {
namespace {

// Starts from the default spec, so the fields a test does not name still hold usable values.
TLabelSpec Named(const char* name, double width, double rows)
{
    TLabelSpec s = DefaultLabelSpec();
    s.Name = name;
    s.Width = width;
    s.Rows = rows;
    return s;
}

// Members are built in the order ui, state, window and destroyed in reverse, which the references
// between them need: state is built on ui, and window on state.
class StockWindowsUi : public ::testing::Test {
protected:
    StockWindowsUi()
    {
        // A question no test prepared for becomes a test failure that quotes it.
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
        // The stocks are in place before the window is built on the state; a test that wants
        // others sets the list and builds a new window.
        state.StockList = {Named("Address 30-up", 2.625, 10), Named("Badge", 3.5, 3)};
        window = std::make_unique<TLabelSelectWin>(state);
        window->show();
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Finds a button by its object name, such as "ctl109" for 109. findChild gives null when there
    // is no such child, and the callers use the result unchecked.
    QPushButton* Button(int id) { return window->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(id)); }

    ScriptedUi ui;
    TProgramState state{ui};
    std::unique_ptr<TLabelSelectWin> window;
};

TEST_F(StockWindowsUi, ChoosingALineShowsItsSheetAtOnce)
{
    EXPECT_EQ(window->List().count(), 2);
    const QImage before = window->Picture();
    // Moving the current row is enough: the active stock and the picture must change with no OK in
    // between.
    window->List().setCurrentRow(1);
    EXPECT_EQ(state.ActiveStock.Name, "Badge");
    EXPECT_NE(window->Picture(), before);
}

TEST_F(StockWindowsUi, TitleBarCloseIsCancel)
{
    // Set before the click, because mouseClick returns after the click has been handled.
    ui.answers = {MbResult::Ok};
    QTest::mouseClick(Button(109), Qt::LeftButton);  // New
    EXPECT_EQ(window->List().count(), 3);
    // Closing drops the stock just added, 3 back to 2, and the first stock is active again.
    window->close();
    EXPECT_EQ(state.StockList.size(), 2u);
    EXPECT_EQ(state.ActiveStock.Name, "Address 30-up");
}

TEST_F(StockWindowsUi, TheLayoutWindowStoresFieldsAsTypedAndTheSheetFollows)
{
    QTest::mouseClick(Button(107), Qt::LeftButton);  // Customize
    // The click comes back with the layout window still open, so both windows can be examined side
    // by side.
    TLabelLayoutWin* layout = window->LayoutWindow();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layout));
    // The list stays on the stock being customised.
    EXPECT_FALSE(window->List().isEnabled());
    EXPECT_FALSE(window->Search().isEnabled());
    for (int id : {108, 109, 110}) EXPECT_FALSE(Button(id)->isEnabled()) << id;
    QLineEdit* rows = layout->Field(kStockFieldRows);
    const QImage before = layout->Picture();
    // Selected first so that the 4 replaces the 10 rows of "Address 30-up" instead of being added
    // to its digits.
    rows->selectAll();
    QTest::keyClicks(rows, "4");
    // Stored on the key press itself, without Enter or a change of focus.
    EXPECT_EQ(state.ActiveStock.Rows, 4);
    EXPECT_NE(layout->Picture(), before);
    QTest::keyClicks(rows, "x");  // "4x" is no number: ignored
    EXPECT_EQ(state.ActiveStock.Rows, 4);

    layout->Field(kStockFieldName)->setText("Short sheet");
    ui.answers = {MbResult::Ok};
    layout->accept();
    // Until the layout window is accepted the checks look at ActiveStock; from here on the edit
    // must be in the list entry too, and in the text of its row.
    EXPECT_EQ(state.StockList[0].Name, "Short sheet");
    EXPECT_EQ(state.StockList[0].Rows, 4);
    EXPECT_EQ(window->List().item(0)->text(), "Short sheet");
    EXPECT_TRUE(window->List().isEnabled());
    EXPECT_TRUE(window->Search().isEnabled());
    for (int id : {108, 109, 110}) EXPECT_TRUE(Button(id)->isEnabled()) << id;

    // OK in the selection window asks to save; Cancel keeps it open.
    ui.answers = {MbResult::Cancel};
    window->accept();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ui.messages.back().text, "Save changes to file ?");
    // No also ends the question, but unlike Cancel it lets the window close.
    ui.answers = {MbResult::No};
    window->accept();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StockWindowsUi, TheLayoutWindowMakesAStockARoll)
{
    QTest::mouseClick(Button(107), Qt::LeftButton);  // Customize
    TLabelLayoutWin* layout = window->LayoutWindow();
    ASSERT_NE(layout, nullptr);
    auto* roll = layout->findChild<QCheckBox*>(QStringLiteral("continuous"));
    ASSERT_NE(roll, nullptr);
    // text() keeps the ampersand that marks the u as the shortcut letter.
    EXPECT_EQ(roll->text(), QStringLiteral("Continuo&us roll"));
    EXPECT_FALSE(roll->isChecked());
    const QImage sheet = layout->Picture();
    roll->click();
    // One column, each label a page of its own.
    EXPECT_TRUE(IsContinuous(state.ActiveStock));
    EXPECT_EQ(state.ActiveStock.Columns, 1);
    // The field pads the number with two blanks, and they are part of the comparison.
    EXPECT_EQ(layout->Field(kStockFieldColumns)->text(), QStringLiteral("  1"));
    EXPECT_NE(layout->Picture(), sheet);
    // The clicks alternate: the first made a roll, this one makes sheets again, and the third
    // below leaves the stock a roll for the accept.
    roll->click();
    EXPECT_FALSE(IsContinuous(state.ActiveStock));
    EXPECT_EQ(state.ActiveStock.Spare3, 0);

    roll->click();
    ui.answers = {MbResult::Ok};
    layout->accept();
    EXPECT_TRUE(IsContinuous(state.StockList[0]));
    ui.answers = {MbResult::No};
    window->accept();
}

// Reads the rows in the order of the list. count() would include hidden items, so the filter
// checks below hold because a stock that does not match has no item at all.
std::vector<std::string> Shown(QListWidget& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
    return lines;
}

TEST_F(StockWindowsUi, ImportAppendsTheFilesSheetsAndCancelTakesThemBack)
{
    ui.files = {std::string(TABULON_FIXTURES_DIR) + "/templates/sheets.xml"};
    ui.answers = {MbResult::Ok};  // the report
    QTest::mouseClick(Button(110), Qt::LeftButton);  // Import...
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Import Label Templates");
    // Where the system's template files are, when they are installed.
    const char* home = std::getenv("HOME");
    // The expected folder depends on the machine, so it is worked out by the same function rather
    // than written down. getenv gives null when HOME is unset, hence the empty string.
    EXPECT_EQ(ui.fileRequests[0].initialName,
              TemplateFileRequest(SystemTemplateFolders(), "", home ? home : "").initialName);

    const std::vector<std::string> lines = Shown(window->List());
    // Two stocks from the fixture and six imported make 8, so the imported ones are rows 2 to 7.
    // The choice stays on row 0.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "Acme 1001 Address labels");
    EXPECT_EQ(lines[7], "Acme 5001 Round 2 in");
    EXPECT_EQ(window->List().currentRow(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The first 32 characters are exactly this sentence; what the report says after it is not
    // checked here.
    EXPECT_EQ(ui.messages[0].text.substr(0, 32), "6 label stocks added, 3 skipped.");
    // Takes a picture of the filtered window when the variable names a directory; otherwise
    // nothing is typed or saved.
    if (const char* dir = std::getenv("TABULON_SHOT_DIR")) {
        QTest::keyClicks(&window->Search(), "acme");
        window->grab().save(QString::fromLocal8Bit(dir) + "/stock-selection.png");
    }

    window->reject();
    EXPECT_EQ(state.StockList.size(), 2u);
}

TEST_F(StockWindowsUi, ImportTakesSeveralFilesAtOnce)
{
    QTemporaryDir dir;
    const QString extra = dir.filePath(QStringLiteral("extra.xml"));
    {
        // The inner block ends the life of the QFile, which closes it and writes out its buffer
        // before the import reads the file.
        QFile f(extra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Label-templates><Template brand=\"Beta\" part=\"7\" size=\"A4\" description=\"Tags\">"
                "<Label-rectangle id=\"0\" width=\"50mm\" height=\"20mm\">"
                "<Layout nx=\"2\" ny=\"5\" x0=\"10mm\" y0=\"10mm\" dx=\"60mm\" dy=\"25mm\"/>"
                "</Label-rectangle></Template></Label-templates>");
    }
    // One set holding two paths answers a single file request.
    ui.fileSets = {std::vector<std::string>{std::string(TABULON_FIXTURES_DIR) + "/templates/sheets.xml",
                                            extra.toStdString()}};
    ui.answers = {MbResult::Ok};  // the report
    QTest::mouseClick(Button(110), Qt::LeftButton);  // Import...
    const std::vector<std::string> lines = Shown(window->List());
    // 2 + 6 + 1 = 9: the second file's stock comes last, its line made of brand, part and
    // description. The report adds the files up, 6 + 1 = 7.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[8], "Beta 7 Tags");
    ASSERT_EQ(ui.messages.size(), 1u) << "one report for both files";
    EXPECT_EQ(ui.messages[0].text.substr(0, 32), "7 label stocks added, 3 skipped.");
    window->reject();
    EXPECT_EQ(state.StockList.size(), 2u);
}

TEST_F(StockWindowsUi, TheSearchBoxFiltersAndEachLineActsOnItsOwnStock)
{
    state.StockList = {Named("Avery 5160 Address", 2.625, 10), Named("Badge 3-up", 3.5, 3),
                       Named("Avery 5163 Shipping", 4, 5), Named("Avery 8160 Address", 2.625, 10)};
    // The new window is built before the assignment destroys the old one, so both exist on the
    // same state for a moment.
    window = std::make_unique<TLabelSelectWin>(state);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    int changes = 0;
    QObject::connect(window.get(), &TLabelSelectWin::StockChanged, [&] { ++changes; });

    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &window->Search());
    // The words are matched separately and without regard to case: "addr" and "81" are both in
    // "Avery 8160 Address", though in the other order, while "Avery 5160 Address" lacks "81".
    QTest::keyClicks(&window->Search(), "addr 81");
    EXPECT_EQ(Shown(window->List()), (std::vector<std::string>{"Avery 8160 Address"}));
    // The first line kept is chosen: what shows selected is what OK takes.
    EXPECT_EQ(window->List().currentRow(), 0);
    // StockIndex counts in the full list, not in the filtered rows: row 0 here is stock 3.
    EXPECT_EQ(state.StockIndex, 3);
    EXPECT_GT(changes, 0);

    window->Search().clear();
    QTest::keyClicks(&window->Search(), "avery");
    ASSERT_EQ(window->List().count(), 3);
    // "avery" keeps stocks 0, 2 and 3, so the chosen stock 3 is now on row 2.
    EXPECT_EQ(window->List().currentRow(), 2);  // the choice still shows
    // The arrow keys in the search box move in the list.
    QTest::keyClick(&window->Search(), Qt::Key_Up);
    EXPECT_EQ(window->List().currentRow(), 1);
    EXPECT_EQ(state.ActiveStock.Name, "Avery 5163 Shipping");
    QTest::keyClick(&window->Search(), Qt::Key_Down);
    EXPECT_EQ(state.ActiveStock.Name, "Avery 8160 Address");
    EXPECT_EQ(QApplication::focusWidget(), &window->Search());
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    const QRect second = window->List().visualItemRect(window->List().item(1));
    QTest::mouseClick(window->List().viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(state.ActiveStock.Name, "Avery 5163 Shipping");

    ui.answers = {MbResult::Ok};
    QTest::mouseClick(Button(108), Qt::LeftButton);  // Delete
    EXPECT_EQ(ui.messages.back().text, "Delete the label item ?");
    // Row 1 was stock 2 of the full list; removing by row number would have deleted "Badge 3-up".
    // The stock after the deleted one moves up to row 1 and becomes the choice.
    EXPECT_EQ(Shown(window->List()), (std::vector<std::string>{"Avery 5160 Address", "Avery 8160 Address"}));
    EXPECT_EQ(window->List().currentRow(), 1);
    EXPECT_EQ(state.ActiveStock.Name, "Avery 8160 Address");

    // Nothing kept: New, Delete and Customize are off, OK keeps the choice.
    QTest::keyClicks(&window->Search(), "x");
    // The box now holds "averyx", which matches nothing. Import does not need a chosen stock and
    // stays on.
    EXPECT_EQ(window->List().count(), 0);
    for (int id : {107, 108, 109}) EXPECT_FALSE(Button(id)->isEnabled()) << id;
    EXPECT_TRUE(Button(110)->isEnabled());
    QTest::keyClick(&window->Search(), Qt::Key_Backspace);
    for (int id : {107, 108, 109}) EXPECT_TRUE(Button(id)->isEnabled()) << id;

    // Cleared, every stock shows again, the choice kept; New clears the search box.
    window->Search().clear();
    EXPECT_EQ(Shown(window->List()), (std::vector<std::string>{"Avery 5160 Address", "Badge 3-up", "Avery 8160 Address"}));
    EXPECT_EQ(window->List().currentRow(), 2);
    QTest::keyClicks(&window->Search(), "avery");
    ui.answers = {MbResult::Ok};
    QTest::mouseClick(Button(109), Qt::LeftButton);  // New
    // "New Label" does not match "avery", so with the filter left on the new stock would have no
    // row to be selected on.
    EXPECT_EQ(window->Search().text(), "");
    EXPECT_EQ(window->List().count(), 4);
    EXPECT_EQ(window->List().currentItem()->text(), "New Label");
}

} // namespace
} // namespace tabulon::desktop
