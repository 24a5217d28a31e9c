/*
 * Turns the text of a delimiter option into one Windows-1252 byte, trying the named words first
 * and a single character after them.
 */
#include "app/cli/delimiter_argument.h"

#include <algorithm>
#include <cctype>

#include "core/base/cp1252.h"

namespace tabulon::cli {

namespace {

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

std::optional<uint8_t> ParseDelimiter(const std::string& arg)
{
    const std::string word = Lower(arg);
    if (word == "tab") return '\t';
    if (word == "comma") return ',';
    if (word == "semicolon") return ';';
    if (word == "space") return ' ';
    if (word == "period") return '.';
    size_t replaced = 0;
    // The argument itself is converted, not its lower-case copy, so "X" stays "X". "é" is two
    // bytes in UTF-8 but one here and is accepted; a character that had to be replaced is refused,
    // as are empty text and "ab".
    const std::string c = Utf8ToCp1252(arg, &replaced);
    if (c.size() != 1 || replaced != 0 || c[0] == '\0') return std::nullopt;
    return static_cast<uint8_t>(c[0]);
}

bool IsAutoDelimiter(const std::string& arg) { return Lower(arg) == "auto"; }

} // namespace tabulon::cli
