#pragma once
// The Qt part of the program is a module of its own, loaded only by the commands that need
// it: start-up without it is a few milliseconds, with Qt and the picture libraries tens.
#define TABULON_QT_MAIN tabulon_qt_main

namespace tabulon {

// Runs the command line in the Qt module: its exit status, or 1 when the module cannot be
// loaded (the reason on stderr).
int RunInQtModule(int argc, char** argv);

} // namespace tabulon
