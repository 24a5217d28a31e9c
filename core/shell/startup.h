#pragma once
// The program's start-up, in its fixed order, as logic over the program state. What only
// the platform can do (the splash, the frame, the screen, the printer, the windows, the
// keys) is asked of a small interface, so the order is the same in the program and in a test.
#include <optional>
#include <string>

#include "core/print/paper_size.h"

namespace tabulon {

struct TProgramState;

class TStartupPlatform {
public:
    virtual ~TStartupPlatform() = default;

    // The splash picture; it goes by itself after a while, without holding up what follows.
    virtual void ShowSplash() = 0;
    // Makes and shows the frame with its MDI client area (and no menu yet).
    virtual void MakeFrame() = 0;
    // The screen the frame fills. The layout's resolution stays 96 pixels per inch whatever
    // the screen's is: only the widgets scale with the monitor.
    virtual void MeasureScreen() = 0;
    // The default printer's page in inches; nothing without a printer.
    virtual std::optional<PageSizeInches> DefaultPrinterPage() = 0;
    // OpenChildWindows: the design window, the print preview, the database window; the
    // design window ends up active.
    virtual void OpenChildWindows() = 0;
    // The accelerator table; false when it cannot be had.
    virtual bool LoadAccelerators() = 0;
    // A layout named on the command line, opened as File > Open opens one.
    virtual void OpenLayout(const std::string& path) = 0;
};

struct TStartupOptions {
    // The directory the program was started in.
    std::string StartDir;
    // The private directory of this run's work files (TEMPJUNK.*); empty: StartDir.
    std::string WorkDir;
    bool Splash = true;
    std::string LayoutPath;
};

// The program-wide defaults of the shell and of printing: the status text "0", the page
// size and print ratios, the start label and its form, StartDir ending in a separator, the
// work file names in the work directory.
void ApplyProgramDefaults(TProgramState& state, const TStartupOptions& options);

// Runs the start-up; 0, or -1 when the accelerators could not be loaded (the program then
// stops).
int StartProgram(TProgramState& state, TStartupPlatform& platform, const TStartupOptions& options);

} // namespace tabulon
