/*
 * Drives the modal text editor through RunTextEditDialog with key strokes and clicks, then checks
 * the string it leaves and the form that string takes in storage. Each test sets up its
 * ModalAnswerer before the Run call, because that call returns only when the dialog has closed and
 * the answerer's function is what works the dialog meanwhile. Controls are found by number: 101 is
 * the text, 1 is OK and 2 is Cancel. OK writes the caller's string, Cancel and Escape leave it,
 * and an edit is kept only while the stored form fits in 255 bytes.
 */
#include "app/desktop/dialogs/text_edit_dialog.h"

#include <QPlainTextEdit>
#include <QCheckBox>
#include <QPushButton>

#include "core/model/text_object_forms.h"
#include "core/model/label_object.h"
#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
struct TextEditDialog : testing::ObjectDialogTest {};

TEST_F(TextEditDialog, OpensAtThePointOnItsLinesAndOkGivesTheTextTypedWithItsBreaks)
{
    std::string text = "one\ntwo";
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("TEXTEDIT"));
        EXPECT_EQ(d.pos(), QPoint(120, 80));
        auto* edit = Control<QPlainTextEdit>(d, 101);
        EXPECT_EQ(edit->blockCount(), 2);
        Activate(d);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        Shot(d, "textedit");
        // The caret goes to the end first, so that the new line follows "two" wherever the dialog
        // put the caret on opening.
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("three"));
        // Return is a new line here; Ctrl+Return is OK.
        QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    });
    ASSERT_TRUE(RunTextEditDialog(text, {120, 80}, nullptr));
    EXPECT_EQ(text, "one\ntwo\nthree");
    // In memory a break is one \n, in storage it is \r\n, so the 13 characters typed here are
    // stored as 15.
    EXPECT_EQ(StoredText(text), "one\r\ntwo\r\nthree");
}

TEST_F(TextEditDialog, AnEditThatWouldNotBeStoredWholeIsTakenBack)
{
    // The start is three bytes short of the 255 that can be stored, which leaves room for one
    // letter and one break.
    std::string text(252, 'a');
    ModalAnswerer answer([](QWidget& d) {
        auto* edit = Control<QPlainTextEdit>(d, 101);
        Activate(d);
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        struct Row {
            const char* name;
            Qt::Key key;
            // The editor counts a break as one character and storage as two. After B there are 253
            // of each; Return makes 254 characters but 255 bytes; C would make 256 bytes and is
            // taken back; Backspace frees two bytes and leaves 253 characters.
            int length;  // of the text after the key
        } rows[] = {
            {"253rd byte", Qt::Key_B, 253},
            {"a break takes the last two", Qt::Key_Return, 254},
            {"one past the end", Qt::Key_C, 254},
            {"the break taken out again", Qt::Key_Backspace, 253},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            QTest::keyClick(edit, r.key);
            EXPECT_EQ(edit->toPlainText().size(), r.length);
        }
        // Two bytes are free after the "b", so x and y go in and z is refused.
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        EXPECT_EQ(edit->toPlainText(), QString(252, QLatin1Char('a')) + QStringLiteral("bxy"));
        // Taking back the z must not move the caret, which still stands after the y.
        EXPECT_EQ(edit->textCursor().position(), 255);
        Control<QPushButton>(d, 1)->click();
    });
    ASSERT_TRUE(RunTextEditDialog(text, {0, 0}, nullptr));
    EXPECT_EQ(text, std::string(252, 'a') + "bxy");
    EXPECT_EQ(StoredText(text).size(), 255u);
}

TEST_F(TextEditDialog, CancelAndEscapeLeaveTheText)
{
    std::string text = "keep";
    // Both ways type an x first, so a dialog that wrote its text back on leaving would be caught.
    // The same string serves both rounds.
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& d) {
            QTest::keyClicks(Control<QPlainTextEdit>(d, 101), QStringLiteral("x"));
            Control<QPushButton>(d, 2)->click();
        },
        [](QWidget& d) {
            // Escape is sent to the focus widget, and there is one only once the dialog is active.
            Activate(d);
            QTest::keyClicks(Control<QPlainTextEdit>(d, 101), QStringLiteral("x"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
    };
    for (const auto& way : ways) {
        ModalAnswerer answer(way);
        EXPECT_FALSE(RunTextEditDialog(text, {0, 0}, nullptr));
        EXPECT_EQ(text, "keep");
    }
}

TEST_F(TextEditDialog, APointNearTheScreenEdgeKeepsTheDialogOnScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The points are the bottom right corner, a place far above and left of the screen, and the
    // right edge near the top, so both axes are tried at both ends.
    const IntPoint points[] = {{room.right(), room.bottom()}, {-500, -500}, {room.right(), 10}};
    for (IntPoint at : points) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        std::string text = "t";
        ModalAnswerer answer([](QWidget& d) {
            ExpectOnScreen(d);
            Control<QPushButton>(d, 2)->click();
        });
        // The result does not matter here, since the answerer leaves by Cancel after checking the
        // place.
        RunTextEditDialog(text, at, nullptr);
    }
}

TEST_F(TextEditDialog, TabLeavesTheTextForTheButtons)
{
    std::string text = "t";
    ModalAnswerer answer([](QWidget& d) {
        Activate(d);
        // A plain text edit would by default take Tab as a character; the text still being "t"
        // shows that the key moved the focus instead.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(d, 1));
        EXPECT_EQ(Control<QPlainTextEdit>(d, 101)->toPlainText(), QStringLiteral("t"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        // The mnemonic's click lands a moment after the key, so the answerer waits for the dialog
        // to go before it returns.
        WaitFor([&] { return !d.isVisible(); });
    });
    EXPECT_FALSE(RunTextEditDialog(text, {0, 0}, nullptr));
}


TEST_F(TextEditDialog, WithOptionsItShowsShrinkToFitAndWritesIt)
{
    std::string text = "{LAST}, {FIRST}";
    uint8_t options = kShrinkToFitFlag;
    ModalAnswerer answer([](QWidget& d) {
        auto* shrink = d.findChild<QCheckBox*>(QStringLiteral("shrinkToFit"));
        ASSERT_TRUE(shrink);
        EXPECT_TRUE(shrink->isChecked());
        Shot(d, "textedit-options");
        // Shrink to fit starts set, so this click clears the one bit in the byte and OK leaves
        // options at 0.
        shrink->click();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    });
    ASSERT_TRUE(RunTextEditDialog(text, {0, 0}, nullptr, &options));
    EXPECT_EQ(options, 0);
    EXPECT_EQ(text, "{LAST}, {FIRST}");

    // Without options (a file-name object) there is no check box.
    ModalAnswerer plain([](QWidget& d) {
        EXPECT_EQ(d.findChild<QCheckBox*>(QStringLiteral("shrinkToFit")), nullptr);
        d.close();
    });
    RunTextEditDialog(text, {0, 0}, nullptr);
}

} // namespace
} // namespace tabulon::desktop
