#include "app/cli/cli.h"

namespace tabulon::cli {

int RunPrint(const Args&) { return UsageError("the print command is not available yet"); }

} // namespace tabulon::cli
