// The window tests' main: one QApplication for the whole run, on the offscreen platform
// unless the environment chose another (a developer may watch them under a real display).
// What Qt's dialogs keep between runs goes to a directory of the run, not the user's.
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept after the run: Qt writes there while the program ends.
    const QString config = QDir::tempPath() + QStringLiteral("/tabulon-desktop-tests-config");
    setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
