// Tabulon: the command line's commands run headless; without one (or with "gui") the
// desktop program starts. The desktop program and the commands that need Qt run in its
// module; the other commands start without it.
#include <malloc.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/qt_module.h"

int main(int argc, char** argv)
{
    // Each page of a print job takes its buffers again as the page before gave them back:
    // memory is kept rather than returned to the system and faulted in anew for every page.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Answered before anything else so that a packager's or a script's check needs neither a
    // display nor the Qt module.
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("tabulon %s\n", TABULON_VERSION);
        return tabulon::cli::FinishStandardOutput();
    }
    // A file that reaches the file-size limit is a short write, reported and cleaned up like
    // a full disk, rather than the end of the program with its work file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // The system's error texts in the user's language, whether or not a GUI application (which
    // sets the whole locale) is made; numbers are read and written without the locale anyway.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    if (tabulon::cli::NeedsQt(args)) return tabulon::RunInQtModule(argc, argv);
    return tabulon::cli::Run(args);
}
