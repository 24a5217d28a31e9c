#include "app/cli/cli.h"

namespace tabulon::cli {

int RunRecords(const Args&) { return UsageError("the records command is not available yet"); }

} // namespace tabulon::cli
