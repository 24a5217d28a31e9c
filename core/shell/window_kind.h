#pragma once
// The kinds of window that carry out commands: the frame and its three child windows.
#include <cstdint>

namespace tabulon {

enum class TWindowKind : uint8_t { Frame, Design, Preview, Database };

} // namespace tabulon
