#pragma once
// The headless command line: one function per command, each taking the arguments after the
// command's name and returning the exit status (0 done, 1 refused input, 2 bad usage).
#include <string>
#include <vector>

namespace tabulon::cli {

using Args = std::vector<std::string>;

int Run(const Args& args);
// True when the command line names a command that draws (fonts and painting need the GUI
// application); the others start without it.
bool Draws(const Args& args);

int RunDump(const Args& args);
int RunRender(const Args& args);
int RunPrint(const Args& args);
int RunRecords(const Args& args);
int RunStocks(const Args& args);
int RunImport(const Args& args);
int RunExport(const Args& args);
int RunSort(const Args& args);
int RunPrinters(const Args& args);

// Writes "tabulon: <message>" to stderr and returns 2.
int UsageError(const std::string& message);

} // namespace tabulon::cli
