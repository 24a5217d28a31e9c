#pragma once
// The desktop program: the frame with its child windows over one program state.
#include <string>

namespace tabulon::desktop {

struct TDesktopOptions {
    // A layout to open as File > Open would, after the windows are shown.
    std::string LayoutPath;
    bool ShowSplash = true;
    // The stock list read when the start-up directory holds none.
    std::string InstalledStockFile;
};

// Runs the desktop program until its frame closes; the exit status. Needs a display, and the
// program's names set (SetProgramIdentity).
int RunDesktop(int& argc, char** argv, const TDesktopOptions& options);

} // namespace tabulon::desktop
