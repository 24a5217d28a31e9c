#include "app/cli/cli.h"

namespace tabulon::cli {

int RunDump(const Args&) { return UsageError("the dump command is not available yet"); }

} // namespace tabulon::cli
