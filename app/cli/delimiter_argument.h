#pragma once
// The value of --delimiter: a named delimiter or one character.
#include <cstdint>
#include <optional>
#include <string>

namespace tabulon::cli {

// tab, comma, semicolon, space, period (any case), or any one character that Windows-1252
// holds. Nothing for anything else ("auto" included: the callers that take it look first).
std::optional<uint8_t> ParseDelimiter(const std::string& arg);

// True for "auto" in any case.
bool IsAutoDelimiter(const std::string& arg);

} // namespace tabulon::cli
