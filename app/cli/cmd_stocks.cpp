#include "app/cli/cli.h"

namespace tabulon::cli {

int RunStocks(const Args&) { return UsageError("the stocks command is not available yet"); }

} // namespace tabulon::cli
