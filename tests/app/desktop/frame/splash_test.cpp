/*
 * Shows the splash screen and waits for it to close without any call from the test.
 */
#include "app/desktop/frame/splash.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/artwork/artwork.h"

namespace tabulon::desktop {
namespace {

QSplashScreen* OpenSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* s = qobject_cast<QSplashScreen*>(w); s && s->isVisible()) return s;
    }
    return nullptr;
}

TEST(Splash, ShowsOurPictureAndGoesByItselfWhileEventsRun)
{
    QWidget frame;
    ShowSplash(&frame, 100);
    QSplashScreen* splash = OpenSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->pixmap().size(), SplashPicture().size());
    QPointer<QSplashScreen> guard(splash);
    // Waits at most 200 times 10 ms, about two seconds. The guard turns null if the splash is
    // deleted, so hiding and deleting both count as gone.
    for (int i = 0; i < 200 && guard && guard->isVisible(); ++i) QTest::qWait(10);
    EXPECT_TRUE(!guard || !guard->isVisible());
}

} // namespace
} // namespace tabulon::desktop
