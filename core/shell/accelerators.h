#pragma once
// The accelerator table "ACCKEYS": keys that run a command in every window. Keys are named
// as the menus show them ("Ctrl+Shift+F12"), modifiers first in the order Ctrl, Shift, Alt.
#include <cstdint>
#include <span>
#include <string_view>

namespace tabulon {

struct TAccelerator {
    std::string_view Key;
    uint16_t Command = 0;
};

std::span<const TAccelerator> AcceleratorTable();

// The command of the key; 0 when the table has none.
uint16_t AcceleratorCommand(std::string_view key);

} // namespace tabulon
