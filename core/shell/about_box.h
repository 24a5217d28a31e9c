#pragma once
// What the About box says about memory: the free memory the system reports, read from its
// text rather than probed by allocating.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/translation.h"

namespace tabulon {

inline constexpr std::string_view kProductName = "Tabulon";
inline constexpr std::string_view kAboutCaption = TR_NOOP("AboutBox", "About...");

// The "MemAvailable:" line of a Linux /proc/meminfo text in bytes; nothing when it has none
// or it cannot be read.
std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo);

// "Available memory = " and the number of bytes without leading blanks; only the words when
// the number is unknown.
std::string AvailableMemoryText(std::optional<uint64_t> bytes);

} // namespace tabulon
