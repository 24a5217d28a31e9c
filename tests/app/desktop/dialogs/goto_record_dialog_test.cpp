/*
 * Runs the record number dialog on a string and checks that OK replaces it with the typed text
 * while Cancel and Escape leave it alone. The edit starts empty whatever the string holds.
 */
#include "app/desktop/dialogs/goto_record_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

TEST(GotoRecordDialog, StartsEmptyEachTimeAndOkGivesTheTypedText)
{
    std::string text = "5";
    // On the second round text already holds "12", yet the edit must be empty. " 7x" comes back
    // with its space and letter, so the dialog hands on the text without checking for a number.
    for (const char* typed : {"12", " 7x"}) {
        SCOPED_TRACE(typed);
        ModalAnswerer answer([&](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Enter Record Number"));
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("ctl101"));
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->text().isEmpty());
            // Without an active window there is no focus widget to compare with.
            QApplication::setActiveWindow(&d);
            EXPECT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClicks(edit, QString::fromLatin1(typed));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        ASSERT_TRUE(RunGotoRecordDialog(text, nullptr));
        EXPECT_EQ(text, typed);
    }
}

TEST(GotoRecordDialog, CancelAndEscapeChangeNothing)
{
    std::string text = "5";
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& d) { d.findChild<QPushButton*>(QStringLiteral("ctl2"))->click(); },
        [](QWidget& d) {
            // Typing first gives Escape something to discard.
            QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("ctl101")), QStringLiteral("9"));
            QTest::keyClick(&d, Qt::Key_Escape);
        },
    };
    for (const auto& way : ways) {
        ModalAnswerer answer(way);
        EXPECT_FALSE(RunGotoRecordDialog(text, nullptr));
        EXPECT_EQ(text, "5");
    }
}

} // namespace
} // namespace tabulon::desktop
