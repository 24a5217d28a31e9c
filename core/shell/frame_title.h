#pragma once
// The frame's caption names the layout being worked on.
#include <string>

namespace tabulon {

// "Tabulon - ADDRESS.LOF" for the layout file's name (without its folder); "Tabulon" for a
// layout without a name.
std::string FrameTitle(const std::string& fileName);

} // namespace tabulon
