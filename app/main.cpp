// Tabulon: the command line's commands run headless; without one the desktop program
// starts.
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "app/cli/cli.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // Headless commands need no display: with none and no platform chosen, use Qt's
    // offscreen platform (fonts and painting work the same there).
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    return tabulon::cli::Run(args);
}
