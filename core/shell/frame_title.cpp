/*
 * Takes the last component of the path, so a path ending in a separator counts as unnamed.
 */
#include "core/shell/frame_title.h"

#include <filesystem>

namespace tabulon {

std::string FrameTitle(const std::string& fileName)
{
    const std::string name = std::filesystem::path(fileName).filename().string();
    return name.empty() ? std::string("Tabulon") : "Tabulon - " + name;
}

} // namespace tabulon
