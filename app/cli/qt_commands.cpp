// The commands of the Qt module.
#include <string_view>

#include "app/cli/cli.h"

namespace tabulon::cli {

namespace {

// A row of the command table; draws marks the commands for which NeedsGuiApplication answers true.
struct QtCommand {
    std::string_view name;
    int (*run)(const Args&);
    bool draws;
};

constexpr QtCommand kQtCommands[] = {
    {"render", RunRender, true},
    {"print", RunPrint, true},
    {"printers", RunPrinters, true},
    {"import", RunImport, false},
};

const QtCommand* Find(const Args& args)
{
    if (args.empty()) return nullptr;
    for (const auto& c : kQtCommands) {
        if (args[0] == c.name) return &c;
    }
    return nullptr;
}

} // namespace

// False also for an empty command line or a command outside the table.
bool NeedsGuiApplication(const Args& args)
{
    const QtCommand* c = Find(args);
    return c && c->draws;
}

// Stock imports are picked out before the table, so they do not reach its import row; what the
// table lacks goes to Run.
int RunQtCommand(const Args& args)
{
    if (IsStockImport(args)) return RunCommand(args, RunStockImport);
    if (const QtCommand* c = Find(args)) return RunCommand(args, c->run);
    return Run(args);
}

} // namespace tabulon::cli
