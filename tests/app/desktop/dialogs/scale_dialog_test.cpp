/*
 * Drives the scale dialog through RunScaleDialog, which opens on the factor passed in as text and
 * replaces that text when OK accepts the typed one. One test types the upper limit and closes by
 * mnemonic; the other enters refused texts and then cancels. Refusals go to the fixture's
 * ScriptedUi, which records them, so the handler has no message box to click away.
 */
#include "app/desktop/dialogs/scale_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

struct ScaleDialog : testing::ObjectDialogTest {};

TEST_F(ScaleDialog, OpensOnTheLastFactorAndOkGivesTheTypedOne)
{
    std::string text = "0.5";
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("SCALEDLG"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Set Object Scale"));
        EXPECT_NE(d.findChild<QLabel*>(), nullptr);
        EXPECT_EQ(d.findChild<QLabel*>()->text(), QStringLiteral("Scale (0.1 to 10)"));
        auto* edit = Control<QLineEdit>(d, 101);
        EXPECT_EQ(edit->text(), QStringLiteral("0.5"));
        Activate(d);
        Shot(d, "scaledlg");
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // Nothing is cleared first: the field opens with its text selected, so typing 10 replaces
        // 0.5 instead of adding to it.
        QTest::keyClicks(edit, QStringLiteral("10"));
        QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
        WaitFor([&] { return !d.isVisible(); });
    });
    ASSERT_TRUE(RunScaleDialog(text, messages, nullptr));
    EXPECT_EQ(text, "10");
}

TEST_F(ScaleDialog, ATextThatIsNoFactorIsRefusedAndTheDialogStaysOpen)
{
    // 1e999 is written like a number but is too large for a double, so it gets the same message as
    // abc. 10.5 and 0.09 are numbers just past either end of the range and get the other message.
    struct Row {
        const char* typed;
        const char* message;
        const char* caption;
    } rows[] = {
        {"abc", "number only. No text allowed.", "Data Error"},
        {"1e999", "number only. No text allowed.", "Data Error"},
        {"10.5", "Scaling factor must be within 0.1 to 10", "Error"},
        {"0.09", "Scaling factor must be within 0.1 to 10", "Error"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // The fixture's record lasts through all the rows; without clearing it, the check for
        // exactly one message would fail from the second row on.
        messages.messages.clear();
        messages.answers = {MbResult::Ok};
        std::string text = "0.5";
        ModalAnswerer answer([&](QWidget& d) {
            Activate(d);
            Control<QLineEdit>(d, 101)->setText(QString::fromLatin1(r.typed));
            Control<QPushButton>(d, 1)->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 101));
            EXPECT_EQ(Control<QLineEdit>(d, 101)->selectedText(), QString::fromLatin1(r.typed));
            Control<QPushButton>(d, 2)->click();
        });
        EXPECT_FALSE(RunScaleDialog(text, messages, nullptr));
        EXPECT_EQ(text, "0.5");
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, r.message);
        EXPECT_EQ(messages.messages[0].caption, r.caption);
    }
}

} // namespace
} // namespace tabulon::desktop
