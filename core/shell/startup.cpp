/*
 * Sets the defaults, then brings up the platform step by step. The printer's page replaces the
 * default size before the child windows open, and a named layout opens last, when windows and
 * accelerators are there.
 */
#include "core/shell/startup.h"

#include "core/commands/stock_file.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

std::string WithSeparator(std::string dir)
{
    // An empty directory stays empty; a slash added to it would turn it into the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

} // namespace

void ApplyProgramDefaults(TProgramState& state, const TStartupOptions& options)
{
    state.StatusBuffer = "0";
    state.MenuHintId = 0;
    state.PageWidth = 8.5;
    state.PageHeight = 11.0;
    // On the default page of 8.5 by 11 inches these ratios come to 8 by 10.5.
    state.PrintRatioX = 16.0 / 17.0;
    state.PrintRatioY = 21.0 / 22.0;
    state.StartLabel = 0;
    state.Dialogs.StartLabelForm = StartupStartLabelForm();
    state.StartDir = WithSeparator(options.StartDir);
    state.Document.WorkDir = options.WorkDir.empty() ? std::string() : WithSeparator(options.WorkDir);
}

int StartProgram(TProgramState& state, TStartupPlatform& platform, const TStartupOptions& options)
{
    ApplyProgramDefaults(state, options);
    // The palette's colour and pattern choices are constant tables: nothing to set up.
    LoadStockFile(state);
    ApplyObjectDialogDefaults(state);
    if (options.Splash) platform.ShowSplash();
    NewDocument(state.Document);

    platform.MakeFrame();
    platform.MeasureScreen();
    state.Document.ScreenPpiX = 96.0;
    state.Document.ScreenPpiY = 96.0;
    // Without a printer the page size from ApplyProgramDefaults stays.
    if (const auto page = platform.DefaultPrinterPage()) {
        state.PageWidth = page->width;
        state.PageHeight = page->height;
    }
    platform.OpenChildWindows();
    if (!platform.LoadAccelerators()) return -1;
    if (!options.LayoutPath.empty()) platform.OpenLayout(options.LayoutPath);
    return 0;
}

} // namespace tabulon
