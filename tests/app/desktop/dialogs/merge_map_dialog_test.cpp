/*
 * Checks the dialog that pairs a label's fields with the columns of a data file. Form() supplies
 * the same starting pairing each time; RunMergeMapDialog shows it and blocks while a ModalAnswerer
 * callback makes the choices. Accepting must write the chosen columns into the rows, and
 * cancelling must leave the form equal to a fresh Form().
 */
#include "app/desktop/dialogs/merge_map_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// A row holds a field and an index into Columns, with -1 for no column. Rows and columns are in
// different orders on purpose of the check: {"Name", 1} leads to Columns[1] and to the first value
// "王小明".
TMergeMapForm Form()
{
    TMergeMapForm f;
    f.DataName = "people.csv";
    f.RecordCount = 1234;
    f.Columns = {"City", "Name"};
    f.FirstValues = {"Kraków", "王小明"};
    f.Rows = {{"Name", 1}, {"City", 0}, {"Note", -1}};
    return f;
}

TEST(MergeMapDialog, EachFieldBesideItsColumnAndTheFirstRecordsTextChosenWithTheKeyboard)
{
    TMergeMapForm form = Form();
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Merge from Data File"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("ctl100"))->text(),
                  QStringLiteral("people.csv holds 1,234 records. Each field of the label takes the column chosen "
                                 "beside it."));
        // The lists are numbered by row, not by column: column0 belongs to the field "Name", whose
        // data is in column 1.
        auto* name = d.findChild<QComboBox*>(QStringLiteral("column0"));
        auto* city = d.findChild<QComboBox*>(QStringLiteral("column1"));
        auto* note = d.findChild<QComboBox*>(QStringLiteral("column2"));
        ASSERT_TRUE(name && city && note);
        // "(none)" first, then the file's columns.
        EXPECT_EQ(name->count(), 3);
        EXPECT_EQ(name->itemText(0), QStringLiteral("(none)"));
        EXPECT_EQ(name->currentText(), QStringLiteral("Name"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("value0"))->text(), QStringLiteral("王小明"));
        EXPECT_EQ(note->currentText(), QStringLiteral("(none)"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("value2"))->text(), QString());

        QApplication::setActiveWindow(&d);
        EXPECT_EQ(QApplication::focusWidget(), name);
        // Tab goes from list to list; the arrows choose.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), note);
        // List positions are one more than column indexes because of "(none)". Down goes from
        // position 0 to 1, which is "City", column 0, and the value beside it follows at once.
        QTest::keyClick(note, Qt::Key_Down);
        EXPECT_EQ(note->currentText(), QStringLiteral("City"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("value2"))->text(), QStringLiteral("Kraków"));
        // From position 2, "Name", up to position 1, "City".
        QTest::keyClick(name, Qt::Key_Up);
        EXPECT_EQ(name->currentText(), QStringLiteral("City"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(RunMergeMapDialog(form, nullptr));
    TMergeMapForm expected = Form();
    // All three fields now take column 0, so one column may serve several fields.
    expected.Rows = {{"Name", 0}, {"City", 0}, {"Note", 0}};
    EXPECT_EQ(form, expected);
}

TEST(MergeMapDialog, CancelAndEscapeChangeNothing)
{
    // Each way changes a different list before leaving, so that there is something to discard.
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& d) {
            d.findChild<QComboBox*>(QStringLiteral("column0"))->setCurrentIndex(0);
            d.findChild<QPushButton*>(QStringLiteral("ctl2"))->click();
        },
        [](QWidget& d) {
            d.findChild<QComboBox*>(QStringLiteral("column1"))->setCurrentIndex(2);
            QTest::keyClick(&d, Qt::Key_Escape);
        },
    };
    for (const auto& way : ways) {
        TMergeMapForm form = Form();
        ModalAnswerer answer(way);
        EXPECT_FALSE(RunMergeMapDialog(form, nullptr));
        EXPECT_EQ(form, Form());
    }
}

} // namespace
} // namespace tabulon::desktop
