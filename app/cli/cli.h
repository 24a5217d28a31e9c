#pragma once
// The headless command line: one function per command, each taking the arguments after the
// command's name and returning the exit status (0 done, 1 refused input, 2 bad usage).
#include <string>
#include <vector>

namespace tabulon::cli {

using Args = std::vector<std::string>;

// The commands that need no Qt, and the usage.
int Run(const Args& args);
// True when the command line starts the desktop program or names a command that needs Qt:
// those run in the Qt module.
bool NeedsQt(const Args& args);

// In the Qt module: the commands that need Qt, and whether one draws (fonts and painting
// need the GUI application; reading a spreadsheet does not).
int RunQtCommand(const Args& args);
bool NeedsGuiApplication(const Args& args);

int RunDump(const Args& args);
int RunRender(const Args& args);
int RunPrint(const Args& args);
int RunRecords(const Args& args);
int RunStocks(const Args& args);
// stocks --import ...: reads XML with Qt, so it runs in the Qt module.
bool IsStockImport(const Args& args);
int RunStockImport(const Args& args);
int RunImport(const Args& args);
int RunExport(const Args& args);
int RunSort(const Args& args);
int RunPrinters(const Args& args);

// Runs the command args[0] with the arguments after it; its usage errors show its usage.
int RunCommand(const Args& args, int (*run)(const Args&));

// The command line itself is wrong (an unknown option, a missing or malformed value, too
// few or too many arguments): writes "tabulon: <message>" and the command's usage to stderr
// and returns 2.
int UsageError(const std::string& message);
// An option asks for what the layout, its records or the stock list do not have (a page past
// the last, a field the layout lacks): writes "tabulon: <message>" to stderr and returns 2;
// the usage would not help.
int OptionRefused(const std::string& message);
// Writes "tabulon: <message>" to stderr and returns 1: a file was refused.
int Refused(const std::string& message);
// "<path>: the file cannot be read." with the system's reason, when it gave one (errno).
std::string CannotReadText(const std::string& path);
// Why path is no regular file that opens for reading, in the system's words where it gave
// them ("No such file or directory"); empty when it is one.
std::string WhyFileDoesNotOpen(const std::string& path);
// 0 when path is a regular file that opens for reading; else refuses it as "<path>: the file
// cannot be opened (<reason>)." and returns 1.
int CheckFileOpens(const std::string& path);
// 0 when everything written to stdout reached it; else "the standard output cannot be
// written (<reason>)." and 1. error is the errno of a write that failed earlier, if known.
int FinishStandardOutput(int error = 0);

} // namespace tabulon::cli
