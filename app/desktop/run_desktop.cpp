#include "app/desktop/run_desktop.h"

#include <QApplication>
#include <QMainWindow>

namespace tabulon::desktop {

int RunDesktop(int& argc, char** argv, const TDesktopOptions& options)
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Tabulon"));
    frame.showMaximized();
    return app.exec();
}

} // namespace tabulon::desktop
