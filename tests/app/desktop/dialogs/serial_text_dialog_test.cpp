/*
 * Checks the serial text dialog: its opening state, the values OK writes, the ranges it enforces,
 * its padding buttons and its shrink option. Each test prepares a parameter block and a
 * ModalAnswerer, then calls RunSerialTextDialog, which blocks while the callback acts as the user.
 * Numbers stay text in the block, so the checks compare strings. Of the controls, 100 to 102 are
 * prefix, start and suffix, 120 and 121 are length and increment, and 110 to 112 are the padding
 * choices.
 */
#include "app/desktop/dialogs/serial_text_dialog.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/model/text_object_forms.h"
#include "core/model/label_object.h"
#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// Brings in the strict message script and the control helpers under this dialog's name.
struct SerialTextDialog : testing::ObjectDialogTest {};

TEST_F(SerialTextDialog, OpensAtThePointOnItsBlockAndOkWritesEveryField)
{
    TSerialTextParams params = StartupSerialForm();
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("STEXT"));
        EXPECT_EQ(d.pos(), QPoint(50, 60));
        EXPECT_EQ(Control<QLineEdit>(d, 101)->text(), QStringLiteral("1"));
        EXPECT_EQ(Control<QLineEdit>(d, 120)->text(), QStringLiteral("6"));
        EXPECT_TRUE(Control<QRadioButton>(d, 110)->isChecked());
        Activate(d);
        Shot(d, "stext");
        EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 100));
        // Each row is the Alt mnemonic, the id of the box it must focus and the text to type
        // there.
        const struct {
            Qt::Key key;
            int control;
            const char* text;
        } fields[] = {{Qt::Key_P, 100, "No. "}, {Qt::Key_T, 101, "-5"}, {Qt::Key_U, 102, "/A"},
                      {Qt::Key_L, 120, "4"},    {Qt::Key_I, 121, "10"}};
        for (const auto& f : fields) {
            SCOPED_TRACE(f.control);
            QTest::keyClick(&d, f.key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, f.control));
            // Makes the typed text replace what the box holds; the length, for one, opens as "6"
            // and must end as "4".
            Control<QLineEdit>(d, f.control)->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(f.text));
        }
        QTest::keyClick(&d, Qt::Key_Z, Qt::AltModifier);
        // The button's click arrives a little after the key, so the test polls, for 100 waits of 5
        // ms at most, before looking at the other button.
        WaitFor([&] { return Control<QRadioButton>(d, 112)->isChecked(); });
        EXPECT_FALSE(Control<QRadioButton>(d, 110)->isChecked());
        Control<QPushButton>(d, 1)->click();
    });
    ASSERT_TRUE(RunSerialTextDialog(params, {50, 60}, messages, nullptr));
    EXPECT_EQ(params.Prefix.Text(), "No. ");
    EXPECT_EQ(params.Start.Text(), "-5");
    EXPECT_EQ(params.Suffix.Text(), "/A");
    EXPECT_EQ(params.Length.Text(), "4");
    EXPECT_EQ(params.Increment.Text(), "10");
    // The padding choice is stored as three separate numbers, of which the chosen one is 1: zero
    // padding gives 0, 0, 1.
    EXPECT_EQ((std::array{params.PadNone, params.PadBlank, params.PadZero}), (std::array<uint16_t, 3>{0, 0, 1}));
}

TEST_F(SerialTextDialog, AValueOutOfRangeIsRefusedAndTheFocusGoesToIt)
{
    // One box is spoiled per row and the rest keep their startup values, so the refusal can be put
    // down to it. Most values are one past a limit; "1e3" shows that exponent notation isn't read
    // as 1000.
    struct Row {
        const char* name;
        int control;
        const char* text;
        const char* message;
    } rows[] = {
        {"start past 200000000", 101, "200000001", "Value is not in the range -200000000 to 200000000."},
        {"start not a number", 101, "1e3", "Value is not in the range -200000000 to 200000000."},
        {"length 0", 120, "0", "Value is not in the range 1 to 15."},
        {"length 16", 120, "16", "Value is not in the range 1 to 15."},
        {"increment below -10000000", 121, "-10000001", "Value is not in the range -10000000 to 10000000."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.messages.clear();
        // One answer for the one message expected; any further message would be reported as
        // unscripted.
        messages.answers = {MbResult::Ok};
        TSerialTextParams params = StartupSerialForm();
        ModalAnswerer answer([&](QWidget& d) {
            Activate(d);
            Control<QLineEdit>(d, r.control)->setText(QString::fromLatin1(r.text));
            Control<QPushButton>(d, 1)->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, r.control));
            // The refused dialog is still open and has to be closed before the call can return.
            Control<QPushButton>(d, 2)->click();
        });
        EXPECT_FALSE(RunSerialTextDialog(params, {0, 0}, messages, nullptr));
        EXPECT_EQ(params, StartupSerialForm());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, r.message);
    }
}

TEST_F(SerialTextDialog, ABlockWithNoPaddingChosenKeepsNoneAndCancelChangesNothing)
{
    TSerialTextParams params = StartupSerialForm();
    // Clears the one padding choice the startup form has set, leaving a block with none of the
    // three.
    params.PadNone = 0;
    const TSerialTextParams before = params;
    ModalAnswerer ok([](QWidget& d) {
        // The dialog must show the missing choice as it is; checking a default button here would
        // make OK alter the block.
        for (int id : {110, 111, 112}) EXPECT_FALSE(Control<QRadioButton>(d, id)->isChecked()) << id;
        Control<QPushButton>(d, 1)->click();
    });
    ASSERT_TRUE(RunSerialTextDialog(params, {0, 0}, messages, nullptr));
    EXPECT_EQ(params, before);

    ModalAnswerer cancel([](QWidget& d) {
        // Changes a button and a text before Cancel, so both kinds of control are shown to be
        // discarded.
        Control<QRadioButton>(d, 111)->click();
        Control<QLineEdit>(d, 100)->setText(QStringLiteral("x"));
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunSerialTextDialog(params, {0, 0}, messages, nullptr));
    EXPECT_EQ(params, before);
}


TEST_F(SerialTextDialog, ShrinkToFitIsACheckBoxOfTheDialog)
{
    for (const uint8_t before : {uint8_t(0), kShrinkToFitFlag}) {
        // The block is filled by hand with numbers inside the ranges, since OK would otherwise be
        // refused and the option never written.
        TSerialTextParams params;
        params.Start.SetText("1");
        params.Length.SetText("6");
        params.Increment.SetText("1");
        params.PadNone = 1;
        params.Options = before;
        ModalAnswerer answer([&](QWidget& d) {
            auto* shrink = d.findChild<QCheckBox*>(QStringLiteral("shrinkToFit"));
            ASSERT_TRUE(shrink);
            EXPECT_EQ(shrink->isChecked(), before != 0);
            shrink->click();
            QTest::keyClick(Control<QLineEdit>(d, 100), Qt::Key_Return);
        });
        ASSERT_TRUE(RunSerialTextDialog(params, {0, 0}, messages, nullptr));
        // One click flips the flag: 0 becomes kShrinkToFitFlag, and kShrinkToFitFlag becomes 0.
        EXPECT_EQ(params.Options, before ^ kShrinkToFitFlag);
    }
}

} // namespace
} // namespace tabulon::desktop
