// The window tests' main: one QApplication for the whole run, on the offscreen platform
// unless the environment chose another (a developer may watch them under a real display).
#include <cstdlib>
#include <string>

#include <QTemporaryDir>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The user's settings and data of this run live in a directory of its own.
    QTemporaryDir home;
    const std::string dir = home.path().toStdString();
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tabulon-tests"));
    QApplication::setApplicationName(QStringLiteral("tabulon-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
