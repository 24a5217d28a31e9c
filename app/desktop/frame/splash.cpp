/*
 * Centres a picture on a screen and returns without waiting; a timer closes it, which also deletes
 * it.
 */
#include "app/desktop/frame/splash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include "app/desktop/artwork/artwork.h"

namespace tabulon::desktop {

void ShowSplash(QWidget* over, int ms)
{
    QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    auto* splash = new QSplashScreen(screen, SplashPicture());
    splash->setObjectName(QStringLiteral("Splash"));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    if (screen) {
        const QRect area = screen->geometry();
        splash->move(area.center() - splash->rect().center());
    }
    splash->show();
    // With the splash as context, the timer does nothing if the splash is destroyed first.
    QTimer::singleShot(ms, splash, &QWidget::close);
}

} // namespace tabulon::desktop
