#pragma once
// Where the desktop program keeps the recent layouts between runs: its settings (QSettings
// under the program's names, "RecentLayouts").
#include <string>
#include <vector>

namespace tabulon::desktop {

std::vector<std::string> ReadRecentLayouts();
void WriteRecentLayouts(const std::vector<std::string>& paths);

} // namespace tabulon::desktop
