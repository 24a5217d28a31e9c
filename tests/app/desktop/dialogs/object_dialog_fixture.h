#pragma once
// What the object dialogs' tests share: a strict script for the messages the dialogs tell,
// finding controls by id, and pictures of the dialogs for a developer to look at.
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop::testing {

class ObjectDialogTest : public ::testing::Test {
protected:
    ObjectDialogTest()
    {
        messages.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
    }

    template <typename W>
    static W* Control(QWidget& dialog, int id)
    {
        W* w = dialog.findChild<W*>(QStringLiteral("ctl%1").arg(id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }

    // Makes the dialog the active window, so keys and focus behave as for a user.
    static void Activate(QWidget& dialog)
    {
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // A mnemonic clicks its button the way the platform shows a click: a moment later.
    template <typename Done>
    static void WaitFor(Done done)
    {
        for (int i = 0; i < 100 && !done(); ++i) QTest::qWait(5);
    }

    // With TABULON_SHOT_DIR set, the dialog as it looks now goes there as name.png.
    static void Shot(QWidget& dialog, const char* name)
    {
        if (const char* dir = std::getenv("TABULON_SHOT_DIR")) {
            dialog.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
        }
    }

    // The dialog lies wholly on the screen.
    static void ExpectOnScreen(QWidget& dialog)
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(room.contains(dialog.frameGeometry())) << "frame outside the screen: " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " " << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
    }

    ScriptedUi messages;
};

} // namespace tabulon::desktop::testing
