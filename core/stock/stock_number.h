#pragma once
// The numbers of the stock file and of the stock fields as text. Both directions ignore the
// C locale on purpose: the desktop toolkit switches to the user's locale, under which the
// C library would write and expect "2,625" instead of "2.625".
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon {

// True when the whole of token is one decimal number (sign, digits, point, exponent; no
// blanks) with a finite value.
bool TryParseStockNumber(std::string_view token, double& value);

// True when the whole of token is a whole number (sign and digits) that fits 16 bits.
bool TryParseStockInt16(std::string_view token, int16_t& value);

// value with the given number of decimals, right-aligned in width columns; a value wider
// than its columns is written in full.
std::string FormatFixed(double value, int decimals, int width);

// A count held as a real: rounded (halves to even), no decimal point, right-aligned.
std::string FormatCount(double value, int width);

// Right-aligns text in width columns (longer text is left whole).
std::string PadLeft(std::string text, int width);

} // namespace tabulon
