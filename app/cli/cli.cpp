#include "app/cli/cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "core/base/regular_file.h"
#include "core/base/system_reason.h"

namespace tabulon::cli {

namespace {

// A command without a function here needs Qt and runs in its module. The usage is the one
// text of the command's form: help shows it, and an error in a command line is followed by it.
struct Command {
    std::string_view name;
    int (*run)(const Args&);
    std::string_view usage;
};

int RunHelp(const Args& args);

constexpr Command kCommands[] = {
    {"dump", RunDump, "dump LAYOUT.LOF"},
    {"render", nullptr,
     "render LAYOUT.LOF -o OUT.png [--page N] [--dpi D] [--colours colour|grey|mono] [--layout]\n"
     "                [--stock N] [--stocks FILE] [--start-label K] [--duplicate RECORD]\n"
     "                [--paper letter|legal|a4|a5|WxH] [--filter FIELD OP TEXT] [--copies-field FIELD]\n"
     "                [--records DATA|- [--delimiter C|auto] [--skip N] [--header] [--map FIELD=COLUMN]...]"},
    {"print", nullptr,
     "print LAYOUT.LOF (-o OUT.pdf | --printer NAME|default) [--stock N] [--stocks FILE]\n"
     "                [--start-label K] [--from P] [--to Q] [--copies N] [--duplicate RECORD]\n"
     "                [--paper letter|legal|a4|a5|WxH] [--filter FIELD OP TEXT] [--offset X,Y]\n"
     "                [--copies-field FIELD]\n"
     "                [--records DATA|- [--delimiter C|auto] [--skip N] [--header] [--map FIELD=COLUMN]...]"},
    {"printers", nullptr, "printers"},
    {"records", RunRecords, "records LAYOUT.LOF"},
    {"stocks", RunStocks, "stocks [--stocks FILE] [--json | --import TEMPLATES.xml...]"},
    {"import", nullptr, "import DATAFILE [--delimiter tab|comma|semicolon|space|period|auto|C] [--skip N] [--header] [--replace]"},
    {"export", RunExport, "export LAYOUT.LOF -o OUT.txt"},
    {"sort", RunSort, "sort LAYOUT.LOF KEY... [--descending]   (up to five fields, names or numbers)"},
    {"help", RunHelp, "help [COMMAND]   the usage of the command, or of them all"},
};

// The desktop program is no command of the table: it is what runs without one.
constexpr std::string_view kGuiName = "gui";
constexpr std::string_view kGuiUsage = "[gui [LAYOUT.LOF]] [--no-splash]";

// The command whose usage follows a usage error: the one that runs.
std::string_view runningCommand;

const Command* Find(std::string_view name)
{
    for (const auto& c : kCommands) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

std::string_view UsageOf(std::string_view name)
{
    if (name == kGuiName) return kGuiUsage;
    const Command* c = Find(name);
    return c ? c->usage : std::string_view();
}

// usage after "  tabulon " in the list, or after "usage: tabulon " alone: the lines after
// the first move in as far as the first did.
void PrintUsageLines(std::FILE* to, std::string_view lead, std::string_view usage)
{
    const std::string more(lead.size() - std::string_view("  tabulon ").size(), ' ');
    std::fprintf(to, "%.*s", int(lead.size()), lead.data());
    for (char c : usage) {
        std::fputc(c, to);
        if (c == '\n') std::fputs(more.c_str(), to);
    }
    std::fputc('\n', to);
}

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: tabulon COMMAND ...\n");
    for (const auto& c : kCommands) PrintUsageLines(to, "  tabulon ", c.usage);
    std::fprintf(to, "  tabulon %.*s   the desktop program (needs a display)\n", int(kGuiUsage.size()),
                 kGuiUsage.data());
    std::fprintf(to, "  tabulon --version   the program's name and version\n");
}

void PrintCommandUsage(std::FILE* to, std::string_view name)
{
    PrintUsageLines(to, "usage: tabulon ", UsageOf(name));
}

// "tabulon COMMAND ... --help": any word of the command line but the command's own name.
bool AsksForHelp(const Args& args)
{
    if (args.size() < 2 || UsageOf(args[0]).empty()) return false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help") return true;
    }
    return false;
}

int RunHelp(const Args& args)
{
    if (args.empty()) {
        PrintUsage(stdout);
    } else if (args.size() > 1) {
        return UsageError("help takes one command, not " + std::to_string(args.size()));
    } else if (UsageOf(args[0]).empty()) {
        return UsageError("help: unknown command \"" + args[0] + "\"");
    } else {
        PrintCommandUsage(stdout, args[0]);
    }
    return FinishStandardOutput();
}

} // namespace

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "tabulon: %s\n", message.c_str());
    if (!runningCommand.empty()) PrintCommandUsage(stderr, runningCommand);
    return 2;
}

int OptionRefused(const std::string& message)
{
    std::fprintf(stderr, "tabulon: %s\n", message.c_str());
    return 2;
}

int Refused(const std::string& message)
{
    std::fprintf(stderr, "tabulon: %s\n", message.c_str());
    return 1;
}

std::string CannotReadText(const std::string& path)
{
    return WithReason(path + ": the file cannot be read.", SystemReason(errno));
}

std::string WhyFileDoesNotOpen(const std::string& path)
{
    // Without blocking: a pipe with no writer would wait for one.
    errno = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);
    struct stat st {};
    std::string reason;
    if (::fstat(fd, &st) != 0) {
        reason = SystemReason(errno);
    } else if (S_ISDIR(st.st_mode)) {
        reason = SystemReason(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        // A device or a pipe could go on for ever.
        reason = "not a regular file";
    }
    ::close(fd);
    return reason;
}

int CheckFileOpens(const std::string& path)
{
    // A pipe or a device is named as what the readers refuse.
    if (IsSpecialFile(path)) return Refused(NotRegularFileText(path));
    const std::string reason = WhyFileDoesNotOpen(path);
    if (reason.empty()) return 0;
    return Refused(WithReason(path + ": the file cannot be opened.", reason));
}

int FinishStandardOutput(int error)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && error == 0) return 0;
    if (error == 0) error = errno;
    return Refused(WithReason("the standard output cannot be written.", SystemReason(error)));
}

bool NeedsQt(const Args& args)
{
    // Help is text of this module's own.
    if (AsksForHelp(args)) return false;
    // Nothing, "gui" or --no-splash: the desktop program.
    if (args.empty() || args[0] == kGuiName || args[0] == "--no-splash") return true;
    if (args[0] == "stocks") {
        for (const auto& a : args) {
            if (a == "--import") return true;
        }
    }
    if (const Command* c = Find(args[0])) return c->run == nullptr;
    return false;
}

int RunCommand(const Args& args, int (*run)(const Args&))
{
    const Command* c = Find(args.at(0));
    runningCommand = c ? c->name : std::string_view();
    return run(Args(args.begin() + 1, args.end()));
}

int Run(const Args& args)
{
    if (args.empty()) {
        PrintUsage(stderr);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(stdout);
        return FinishStandardOutput();
    }
    if (AsksForHelp(args)) {
        PrintCommandUsage(stdout, args[0]);
        return FinishStandardOutput();
    }
    if (const Command* c = Find(args[0]); c && c->run) return RunCommand(args, c->run);
    std::fprintf(stderr, "tabulon: unknown command \"%s\"\n", args[0].c_str());
    PrintUsage(stderr);
    return 2;
}

} // namespace tabulon::cli
