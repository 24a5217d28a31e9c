#pragma once
// The Qt application the Qt-based targets need for fonts, images and painting: made once,
// on the offscreen platform, with Qt's own messages about damaged input kept quiet (each run
// would print them, and they tell nothing a finding would not).
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QtGlobal>

namespace tabulon::fuzzing {

inline void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

inline void StartGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtMessages);
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace tabulon::fuzzing
