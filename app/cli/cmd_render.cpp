#include "app/cli/cli.h"

namespace tabulon::cli {

int RunRender(const Args&) { return UsageError("the render command is not available yet"); }

} // namespace tabulon::cli
