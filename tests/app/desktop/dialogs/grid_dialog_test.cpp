/*
 * Runs the grid and ruler dialog on a TGridBoxData record and checks its labels, its buttons and
 * the record that returns. Choosing a unit rewrites the heading and both unit labels, and OK keeps
 * those texts in the record along with the settings, so a later opening starts from them. Cancel,
 * or a spacing outside 1 to 60 followed by Cancel, leaves the record as it was.
 */
#include "app/desktop/dialogs/grid_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

struct GridDialog : testing::ObjectDialogTest {
    static QString Static(QWidget& d, int id) { return Control<QLabel>(d, id)->text(); }
    // QAbstractButton is the base of check boxes and radio buttons alike, so one helper reads
    // both.
    static bool On(QWidget& d, int id) { return Control<QAbstractButton>(d, id)->isChecked(); }
};

TEST_F(GridDialog, TheFirstOpeningShowsTheStartUpRecord)
{
    TGridBoxData data;
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Grid & Ruler Control"));
        EXPECT_EQ(Static(d, 109), QStringLiteral("Enter grid size"));
        EXPECT_EQ(Static(d, 105), QStringLiteral(" x 1/16"));
        EXPECT_EQ(Static(d, 106), QStringLiteral(" x 1/16"));
        EXPECT_EQ(Control<QLineEdit>(d, 101)->text(), QStringLiteral("1"));
        // At the start 107 (inches) and 111 (dots) are checked, and their partners 108
        // (millimetres) and 112 (lines) are not.
        for (int id : {103, 104, 107, 111}) EXPECT_TRUE(On(d, id)) << id;
        for (int id : {108, 112}) EXPECT_FALSE(On(d, id)) << id;
        Activate(d);
        Shot(d, "gridbox");
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunGridDialog(data, messages, nullptr));
    EXPECT_EQ(data, TGridBoxData{});
}

TEST_F(GridDialog, TheUnitAndStyleButtonsReactAndOkKeepsWhatTheyShow)
{
    TGridBoxData data;
    ModalAnswerer answer([](QWidget& d) {
        Activate(d);
        QTest::keyClick(&d, Qt::Key_M, Qt::AltModifier);
        // The shortcut animates the click, so the new state comes a moment later; the labels are
        // read after it has arrived.
        WaitFor([&] { return On(d, 108); });
        EXPECT_FALSE(On(d, 107));
        EXPECT_EQ(Static(d, 105), QStringLiteral("mm"));
        EXPECT_EQ(Static(d, 106), QStringLiteral("mm"));
        EXPECT_EQ(Static(d, 109), QStringLiteral("Grid size in mm(0.1 cm)"));
        // Some buttons are clicked twice in a row: a second click must leave the button checked
        // and not toggle it. The member dot is the expected state of 111, and 112 must be the
        // opposite.
        struct Click {
            int button;
            bool dot;
        } clicks[] = {{112, false}, {112, false}, {111, true}, {111, true}, {112, false}};
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.button);
            QTest::mouseClick(Control<QRadioButton>(d, c.button), Qt::LeftButton);
            EXPECT_EQ(On(d, 111), c.dot);
            EXPECT_EQ(On(d, 112), !c.dot);
        }
        QTest::keyClick(&d, Qt::Key_S, Qt::AltModifier);
        WaitFor([&] { return !On(d, 103); });
        // 60 is the highest spacing allowed.
        Control<QLineEdit>(d, 101)->setText(QStringLiteral("60"));
        Control<QLineEdit>(d, 102)->setText(QStringLiteral("4"));
        QTest::keyClick(Control<QLineEdit>(d, 102), Qt::Key_Return);
    });
    ASSERT_TRUE(RunGridDialog(data, messages, nullptr));
    TGridBoxData expected;
    expected.XText = "60";
    expected.YText = "4";
    expected.ShowGrid = false;
    expected.Dot = false;
    expected.Line = true;
    expected.Metric = true;
    expected.English = false;
    expected.Heading = "Grid size in mm(0.1 cm)";
    expected.XUnit = expected.YUnit = "mm";
    EXPECT_EQ(data, expected);

    // Back to inches: the inch texts.
    ModalAnswerer english([](QWidget& d) {
        // The same record is passed again, so the millimetre choice kept by the first OK must show
        // at once.
        EXPECT_TRUE(On(d, 108));
        QTest::mouseClick(Control<QRadioButton>(d, 107), Qt::LeftButton);
        // The button's inch text is not the start-up one: it has no leading space and ends in an
        // inch mark.
        EXPECT_EQ(Static(d, 105), QStringLiteral("x 1/16\""));
        EXPECT_EQ(Static(d, 109), QStringLiteral("Grid size in 1/16 inch"));
        Control<QPushButton>(d, 1)->click();
    });
    ASSERT_TRUE(RunGridDialog(data, messages, nullptr));
    EXPECT_TRUE(data.English);
    EXPECT_EQ(data.YUnit, "x 1/16\"");
}

TEST_F(GridDialog, ASpacingOutsideOneToSixtyIsRefusedAndCancelKeepsTheRecord)
{
    // 0 and 61 lie just outside the limits; "1.5" shows that a spacing has to be a whole number,
    // and an empty edit is refused too.
    struct Row {
        const char* name;
        int control;
        const char* text;
    } rows[] = {
        {"X 0", 101, "0"}, {"X 61", 101, "61"}, {"X -1", 101, "-1"}, {"Y 1.5", 102, "1.5"}, {"Y empty", 102, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.messages.clear();
        messages.answers = {MbResult::Ok};
        TGridBoxData data;
        ModalAnswerer answer([&](QWidget& d) {
            Activate(d);
            // Switching to millimetres first changes labels and buttons as well, so the comparison
            // after Cancel shows that none of it reached the record.
            QTest::mouseClick(Control<QRadioButton>(d, 108), Qt::LeftButton);
            Control<QLineEdit>(d, r.control)->setText(QString::fromLatin1(r.text));
            Control<QPushButton>(d, 1)->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, r.control));
            Control<QPushButton>(d, 2)->click();
        });
        EXPECT_FALSE(RunGridDialog(data, messages, nullptr));
        EXPECT_EQ(data, TGridBoxData{});
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "Value is not in the range 1 to 60.");
    }
}

} // namespace
} // namespace tabulon::desktop
