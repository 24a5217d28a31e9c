#pragma once
// The command table: each command's status-bar hint (the string of the same number) and the
// windows that carry it out.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/shell/window_kind.h"

namespace tabulon {

// A set of window kinds.
enum THandlerMask : uint8_t {
    hmNone = 0,
    hmFrame = 1 << static_cast<int>(TWindowKind::Frame),
    hmDesign = 1 << static_cast<int>(TWindowKind::Design),
    hmPreview = 1 << static_cast<int>(TWindowKind::Preview),
    hmDatabase = 1 << static_cast<int>(TWindowKind::Database),
};

constexpr uint8_t MaskOf(TWindowKind kind) { return uint8_t(1u << static_cast<int>(kind)); }

struct TCommandInfo {
    uint16_t Id = 0;
    std::string_view Hint;  // empty: the command has no hint string
    uint8_t HandledBy = hmNone;
};

std::span<const TCommandInfo> CommandTable();

// The command's entry; nullptr for a number that is no command.
const TCommandInfo* FindCommand(uint16_t id);

// The string of that number in the string table: a command's hint; nothing where there is
// none.
std::optional<std::string_view> HintString(uint16_t id);

} // namespace tabulon
