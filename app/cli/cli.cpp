#include "app/cli/cli.h"

#include <cerrno>

#include "core/base/system_reason.h"

#include <cstdio>
#include <string_view>

namespace tabulon::cli {

namespace {

// A command without a function here needs Qt and runs in its module.
struct Command {
    std::string_view name;
    int (*run)(const Args&);
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"dump", RunDump, "dump LAYOUT.LOF"},
    {"render", nullptr,
     "render LAYOUT.LOF -o OUT.png [--page N] [--dpi D] [--colours colour|grey|mono] [--layout]\n"
     "                [--stock N] [--stocks FILE] [--start-label K] [--duplicate RECORD]\n"
     "                [--paper letter|legal|a4|a5|WxH] [--filter FIELD OP TEXT]\n"
     "                [--records DATA|- [--delimiter C|auto] [--skip N] [--header] [--map FIELD=COLUMN]...]"},
    {"print", nullptr,
     "print LAYOUT.LOF (-o OUT.pdf | --printer NAME|default) [--stock N] [--stocks FILE]\n"
     "                [--start-label K] [--from P] [--to Q] [--copies N] [--duplicate RECORD]\n"
     "                [--paper letter|legal|a4|a5|WxH] [--filter FIELD OP TEXT] [--offset X,Y]\n"
     "                [--records DATA|- [--delimiter C|auto] [--skip N] [--header] [--map FIELD=COLUMN]...]"},
    {"printers", nullptr, "printers"},
    {"records", RunRecords, "records LAYOUT.LOF"},
    {"stocks", RunStocks, "stocks [--stocks FILE] [--json | --import TEMPLATES.xml...]"},
    {"import", nullptr, "import DATAFILE [--delimiter tab|comma|semicolon|space|period|auto|C] [--skip N] [--header]"},
    {"export", RunExport, "export LAYOUT.LOF -o OUT.txt"},
    {"sort", RunSort, "sort LAYOUT.LOF KEY... [--descending]   (up to five fields, names or numbers)"},
};

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: tabulon COMMAND ...\n");
    for (const auto& c : kCommands) std::fprintf(to, "  tabulon %.*s\n", int(c.usage.size()), c.usage.data());
    std::fprintf(to, "  tabulon [gui [LAYOUT.LOF]] [--no-splash]   the desktop program (needs a display)\n");
}

} // namespace

int UsageError(const std::string& message)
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

bool NeedsQt(const Args& args)
{
    // Nothing, "gui" or --no-splash: the desktop program.
    if (args.empty() || args[0] == "gui" || args[0] == "--no-splash") return true;
    if (args[0] == "stocks") {
        for (const auto& a : args) {
            if (a == "--import") return true;
        }
    }
    for (const auto& c : kCommands) {
        if (args[0] == c.name) return c.run == nullptr;
    }
    return false;
}

int Run(const Args& args)
{
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    for (const auto& c : kCommands) {
        if (args[0] == c.name && c.run) return c.run(Args(args.begin() + 1, args.end()));
    }
    PrintUsage(stderr);
    return UsageError("unknown command \"" + args[0] + "\"");
}

} // namespace tabulon::cli
