/*
 * Drives the database form with keys and commands, and checks both what its entry boxes show and
 * what reaches the record file. The fixture starts from three records of two fields, puts a
 * database field for each on the layout and builds the form from them. Tests look at the screen
 * through Box and at the saved data through FileRows, which reads the file again. Keys are sent to
 * a box that has been given the focus, and answers to questions are set before the key that raises
 * them.
 */
#include "app/desktop/database/db_form_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/database/db_entry_box.h"
#include "core/model/object_kinds.h"
#include "core/model/view_mapping.h"
#include "core/stock/label_stock.h"
#include "support/layout_fixtures.h"
#include "support/locate_test_fixture.h"
#include "support/strict_ui.h"

namespace tabulon::desktop {
namespace {

using testing_db::FieldSpec;

// Types text as a keyboard would, also characters QTest's key names do not cover.
void Type(QWidget& w, const QString& text)
{
    // The key code is 0, so only the event's text carries the character. sendEvent delivers at
    // once, so the box has handled each key when the call returns. A character outside the basic
    // plane would arrive as two separate halves.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &release);
    }
}

class DbFormView : public ::testing::Test {
protected:
    DbFormView() : f(fields, {{"Ada", "Bern"}, {"Bob", "Chur"}, {"Cleo", "Genf"}})
    {
        fixtures::MakeStrict(f.ui);
        TLabelDocument& d = f.state.Document;
        f.state.ActiveStock = DefaultLabelSpec();
        ResetPageView(d, 8.5, 11.0);
        // The first letter tells the two fields apart: Name gets length 12 and top 250, City
        // length 10 and top 500. Each length is one less than the number given for that field in
        // the member fields.
        for (const char* name : {"Name", "City"}) {
            TDbFieldParams p;
            p.Name.SetText(name);
            p.Length.SetText(name[0] == 'N' ? "12" : "10");
            p.Height.SetText("20");
            const double top = name[0] == 'N' ? 250 : 500;
            fixtures::AddBlock(d, okDBField, {500, top, 2000, top + 200}, WriteDbFieldParams(p));
        }
        view.resize(500, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The view was constructed before the constructor body added the two fields, so it has to
        // build its boxes now.
        view.Rebuild();
        QApplication::processEvents();
    }
    // Looks the box up on each call, and at() throws if there is no such box.
    TDbEntryBox& Box(size_t j) { return *view.EntryBoxes().at(j); }
    // Loads the record layout again before cutting the file into texts. It does so through the
    // view's own state, not through a separate one.
    std::vector<std::vector<std::string>> FileRows()
    {
        TLabelDatabase(f.state).LoadDbLayout();
        return testing_db::FieldTexts(f.RecordName(), f.state.Document.DbLayout);
    }

    // The order of these three members matters: f is built from fields, and view from f.state.
    // Destruction runs the other way, so the view goes while its state still exists.
    std::vector<FieldSpec> fields{{13, "Name"}, {11, "City"}};
    testing_db::TDatabaseCommandFixture f;
    TDbFormView view{f.state};
};

TEST_F(DbFormView, BoxesLieWhereTheFormSaysAndShowTheRecord)
{
    ASSERT_EQ(view.EntryBoxes().size(), 2u);
    const TEntryBox& core = view.Form().Boxes()[0];
    EXPECT_EQ(Box(0).objectName(), "ctl1201");
    // QRect takes a width and a height, while the form keeps right and bottom, hence the
    // differences.
    EXPECT_EQ(Box(0).geometry(), QRect(core.Rect.left, core.Rect.top, core.Rect.right - core.Rect.left,
                                       core.Rect.bottom - core.Rect.top));
    EXPECT_EQ(Box(0).text(), "Ada");
    EXPECT_EQ(Box(1).text(), "Bern");
}

// A field moved in the design window takes its box along; what is typed there stays.
TEST_F(DbFormView, ABoxFollowsItsFieldMovedAndKeepsWhatWasTyped)
{
    Box(1).setFocus();
    Type(Box(1), QStringLiteral("x"));
    const QRect before = Box(1).geometry();
    TLabelObject& city = f.state.Document.Objects.At(1);
    const RealRect b = city.Rec.Bounds.Value();
    // Both corners move by the same amounts, so the box must change its place but not its size.
    city.Rec.Bounds.Assign({b.x1 + 500, b.y1 + 250, b.x2 + 500, b.y2 + 250});
    view.PlaceBoxes();
    EXPECT_EQ(Box(1).geometry().size(), before.size());
    EXPECT_GT(Box(1).geometry().left(), before.left());
    EXPECT_GT(Box(1).geometry().top(), before.top());
    EXPECT_EQ(Box(0).geometry().topLeft(), QPoint(view.Form().Boxes()[0].Rect.left, view.Form().Boxes()[0].Rect.top));
    EXPECT_EQ(Box(1).text(), QStringLiteral("Bernx"));
    EXPECT_EQ(&Box(1), QApplication::focusWidget()) << "the same box, not one made anew";
}

TEST_F(DbFormView, TypedTextSurvivesARepaintAndIsSavedFromTheLastBox)
{
    Box(0).setFocus();
    // With the old text selected, the first key replaces "Ada" instead of adding to it.
    Box(0).selectAll();
    Type(Box(0), QString::fromUtf8("Zoë"));
    // A window passing over the form repaints it; the typing stays.
    view.Repaint();
    view.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(Box(0).text(), "Zoë");
    QTest::keyClick(&Box(0), Qt::Key_Return);
    // Return in a box that is not the last only moves on; in the last one it saves the record.
    EXPECT_TRUE(Box(1).hasFocus());
    QTest::keyClick(&Box(1), Qt::Key_Return);
    // Saved as Windows-1252, and the next record shown.
    EXPECT_EQ(FileRows().at(0), (std::vector<std::string>{"Zo\xEB", "Bern"}));
    EXPECT_EQ(Box(0).text(), "Bob");
    EXPECT_TRUE(Box(0).hasFocus());
}

TEST_F(DbFormView, CharactersWindows1252CannotHoldAreRefusedAsTyped)
{
    Box(1).setFocus();
    Box(1).clear();
    Type(Box(1), QString::fromUtf8("Łódź €"));
    // Ł and ź are dropped, while ó and the euro sign have a place in Windows-1252, so "ód €" is
    // left. The six characters typed stay below City's limit of 10, so the limit plays no part.
    EXPECT_EQ(Box(1).text(), QString::fromUtf8("ódź €").remove(QChar(0x017A)));
}

TEST_F(DbFormView, TheFieldLengthLimitsTheBox)
{
    Box(1).setFocus();
    Box(1).clear();
    // Fourteen letters are typed and the first ten stay, the Length that the fixture gave City.
    QTest::keyClicks(&Box(1), "abcdefghijklmn");
    EXPECT_EQ(Box(1).text(), "abcdefghij");
}

TEST_F(DbFormView, ArrowKeysWalkTheRecordsAndAskAboutTyping)
{
    Box(0).setFocus();
    // Nothing has been typed yet, so this step needs no answer; the next ones do.
    QTest::keyClick(&Box(0), Qt::Key_Down);
    EXPECT_EQ(Box(0).text(), "Bob");
    QTest::keyClicks(&Box(0), "by");
    // Cancel keeps both the record and the unsaved "Bobby" on the form; the Yes further down saves
    // it before End goes to the last record.
    f.ui.answers = {MbResult::Cancel};
    QTest::keyClick(&Box(0), Qt::Key_Down);
    EXPECT_EQ(Box(0).text(), "Bobby");
    f.ui.answers = {MbResult::Yes};
    QTest::keyClick(&Box(0), Qt::Key_End);
    EXPECT_EQ(Box(0).text(), "Cleo");
    EXPECT_EQ(FileRows().at(1).at(0), "Bobby");
}

TEST_F(DbFormView, AddWithTheFilterOnShowsTheNewRecordForTyping)
{
    f.state.LocateCriteria = {2, LocateOp::Greater, "Bern"};  // Chur and Genf
    f.state.Document.FilterOn = 1;
    view.RunCommand(cmEndOfRecord);
    EXPECT_EQ(Box(0).text(), "Cleo");
    // The new record's empty City does not meet the filter, yet the form must show it, or nothing
    // could be typed into it.
    view.RunCommand(cmAddRecord);
    EXPECT_EQ(f.state.StatusBuffer, "Database record  #4  added.");
    EXPECT_EQ(view.Form().RecordNumberText(), " Record number:   4");
    EXPECT_EQ(Box(0).text(), "");
    EXPECT_EQ(Box(1).text(), "");
    Box(0).setFocus();
    QTest::keyClicks(&Box(0), "Dora");
    view.RunCommand(cmUpdateRecord);
    EXPECT_EQ(f.state.StatusBuffer, "Database record  #4  updated.");
    EXPECT_EQ(FileRows(), (std::vector<std::vector<std::string>>{
                              {"Ada", "Bern"}, {"Bob", "Chur"}, {"Cleo", "Genf"}, {"Dora", ""}}));
}

TEST_F(DbFormView, TheFirstBoxHasTheFocusWhenTheWindowBecomesActiveAndAfterARebuild)
{
    // As the frame holds it: a sub-window of an MDI area, beside another window.
    QMdiArea mdi;
    QMdiSubWindow* other = mdi.addSubWindow(new QWidget);
    // Made with new because the MDI area takes ownership of it. The area is a local, so it and the
    // form are gone before the fixture's state is.
    auto* form = new TDbFormView(f.state);
    QMdiSubWindow* database = mdi.addSubWindow(form);
    form->Rebuild();
    mdi.resize(800, 600);
    mdi.show();
    QApplication::setActiveWindow(&mdi);
    // Focus can be checked only in an active window, so the test ends here if the area does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mdi));
    // Going to the other window first makes the step back a real activation.
    mdi.setActiveSubWindow(other);
    QApplication::processEvents();
    mdi.setActiveSubWindow(database);
    QApplication::processEvents();
    ASSERT_EQ(form->EntryBoxes().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), form->EntryBoxes()[0]) << "no Tab needed first";

    // Typing goes to the box the user left when the window comes back.
    form->EntryBoxes()[1]->setFocus();
    mdi.setActiveSubWindow(other);
    QApplication::processEvents();
    mdi.setActiveSubWindow(database);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->EntryBoxes()[1]);

    // Boxes made anew (after an import, a save of the layout) put the focus on the first.
    form->Rebuild();
    QApplication::processEvents();
    // The second box had the focus before, so this shows that the rebuild moved it.
    EXPECT_EQ(QApplication::focusWidget(), form->EntryBoxes()[0]);
}

} // namespace
} // namespace tabulon::desktop
