/*
 * Checks the database field dialog: what it shows on opening, what OK writes, which values it
 * refuses and how its option boxes map to flags. Each test fills a parameter block, sets up a
 * ModalAnswerer and calls RunDbFieldDialog, which blocks while the callback works the controls.
 * The result is then read from the return value, the block and the messages collected by the
 * fixture. Controls 101, 106 and 109 are name, length and height; 1 is OK and 2 is Cancel.
 */
#include "app/desktop/dialogs/db_field_dialog.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>

#include "core/model/label_object.h"
#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// Builds a block from text, for use both as input and as the expected result. Options is left at
// its default, so comparing whole blocks also shows that the options didn't change.
TDbFieldParams Params(const char* name, const char* length, const char* height)
{
    TDbFieldParams p;
    p.Name.SetText(name);
    p.Length.SetText(length);
    p.Height.SetText(height);
    return p;
}

// Gives the shared fixture this dialog's name for its tests, adding nothing.
struct DbFieldDialog : testing::ObjectDialogTest {};

TEST_F(DbFieldDialog, OpensAtThePointOnItsBlockAndOkWritesTheTypedValues)
{
    TDbFieldParams params = Params("Enter Field Name", "12", "20");
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("DBFIELD"));
        EXPECT_EQ(d.pos(), QPoint(200, 150));
        EXPECT_EQ(Control<QLineEdit>(d, 101)->text(), QStringLiteral("Enter Field Name"));
        EXPECT_EQ(Control<QLineEdit>(d, 106)->text(), QStringLiteral("12"));
        EXPECT_EQ(Control<QLineEdit>(d, 109)->text(), QStringLiteral("20"));
        // Keyboard focus needs an active window, so this comes before the first use of
        // focusWidget().
        Activate(d);
        Shot(d, "dbfield");
        EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 101));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zip"));  // replaces the selected name
        QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 106));
        // The result must be "5" and not "125" or "512", so reaching the box by its mnemonic has
        // to select the old text. The Tab below is held to the same for the height.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 109));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("24"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(RunDbFieldDialog(params, {200, 150}, messages, nullptr));
    EXPECT_EQ(params, Params("Zip", "5", "24"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DbFieldDialog, AValueOutOfRangeIsRefusedAndTheFocusGoesToIt)
{
    // `refused` is the id of the box that must get the focus. The values sit just outside the
    // limits (0 and 256 for 1 to 255, 19 for 20 to 72), and "12abc" shows that a leading number
    // isn't enough.
    struct Row {
        const char* name;
        const char* length;
        const char* height;
        int refused;
        const char* message;
    } rows[] = {
        {"length 0", "0", "20", 106, "Value is not in the range 1 to 255."},
        {"length 256", "256", "20", 106, "Value is not in the range 1 to 255."},
        {"length not a number", "12abc", "20", 106, "Value is not in the range 1 to 255."},
        {"height 19", "12", "19", 109, "Value is not in the range 20 to 72."},
        {"height empty", "12", "", 109, "Value is not in the range 20 to 72."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The message script lives as long as the test, so each row clears the record and supplies
        // one answer. A second message would go unanswered and be reported by the fixture.
        messages.messages.clear();
        messages.answers = {MbResult::Ok};
        TDbFieldParams params = Params("F", "12", "20");
        ModalAnswerer answer([&](QWidget& d) {
            Activate(d);
            Control<QLineEdit>(d, 106)->setText(QString::fromLatin1(r.length));
            Control<QLineEdit>(d, 109)->setText(QString::fromLatin1(r.height));
            Control<QPushButton>(d, 1)->click();
            // A refused OK leaves the dialog open. Cancel then has to close it, which is why the
            // call returns false and the block is unchanged.
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, r.refused));
            Control<QPushButton>(d, 2)->click();
        });
        EXPECT_FALSE(RunDbFieldDialog(params, {0, 0}, messages, nullptr));
        EXPECT_EQ(params, Params("F", "12", "20"));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, r.message);
    }
}

TEST_F(DbFieldDialog, TheBoundsAreAcceptedAndCancelChangesNothing)
{
    TDbFieldParams params = Params("F", "12", "20");
    ModalAnswerer ok([](QWidget& d) {
        Control<QLineEdit>(d, 106)->setText(QStringLiteral("255"));
        // The spaces are ignored when the range is checked, so this counts as the upper limit 72,
        // but the block keeps the text as typed, spaces included.
        Control<QLineEdit>(d, 109)->setText(QStringLiteral(" 72 "));
        Control<QPushButton>(d, 1)->click();
    });
    ASSERT_TRUE(RunDbFieldDialog(params, {0, 0}, messages, nullptr));
    EXPECT_EQ(params, Params("F", "255", " 72 "));

    // Runs on the block the accepted dialog has just changed, so Cancel must keep those values
    // rather than the first ones.
    ModalAnswerer cancel([](QWidget& d) {
        Control<QLineEdit>(d, 101)->setText(QStringLiteral("Other"));
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunDbFieldDialog(params, {0, 0}, messages, nullptr));
    EXPECT_EQ(params, Params("F", "255", " 72 "));
}


TEST_F(DbFieldDialog, ItsCheckBoxesShowAndSetTheFieldsOptions)
{
    // Each click flips one flag and leaves the other. From kCloseUpFlag, clicking only the shrink
    // box gives both flags; from both, clicking both gives 0.
    const struct {
        uint8_t before;
        bool clickCloseUp, clickShrink;
        uint8_t after;
    } cases[] = {
        {0, true, false, kCloseUpFlag},
        {kCloseUpFlag, false, true, kCloseUpFlag | kShrinkToFitFlag},
        {kCloseUpFlag | kShrinkToFitFlag, true, true, 0},
    };
    for (const auto& c : cases) {
        TDbFieldParams params = Params("City", "12", "20");
        params.Options = c.before;
        ModalAnswerer answer([&](QWidget& d) {
            auto* closeUp = d.findChild<QCheckBox*>(QStringLiteral("closeUp"));
            auto* shrink = d.findChild<QCheckBox*>(QStringLiteral("shrinkToFit"));
            ASSERT_TRUE(closeUp && shrink);
            // text() returns the label with its ampersand, which marks the mnemonic letter.
            EXPECT_EQ(closeUp->text(), QStringLiteral("Close &up when empty"));
            EXPECT_EQ(shrink->text(), QStringLiteral("Shrink to &fit"));
            EXPECT_EQ(closeUp->isChecked(), bool(c.before & kCloseUpFlag));
            EXPECT_EQ(shrink->isChecked(), bool(c.before & kShrinkToFitFlag));
            Activate(d);
            Shot(d, "dbfield-options");
            if (c.clickCloseUp) closeUp->click();
            if (c.clickShrink) shrink->click();
            // Return in a line edit accepts the dialog, as the OK button would.
            QTest::keyClick(Control<QLineEdit>(d, 101), Qt::Key_Return);
        });
        ASSERT_TRUE(RunDbFieldDialog(params, {0, 0}, messages, nullptr));
        EXPECT_EQ(params.Options, c.after) << int(c.before);
    }
}

} // namespace
} // namespace tabulon::desktop
