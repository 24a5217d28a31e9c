#pragma once
// Text of the data files in the character sets they come in, turned into the Windows-1252
// text the records hold. Characters Windows-1252 has no place for become "?"; every call
// adds how many there were to replaced.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tabulon {

// Windows code page numbers (437, 850, 852, 866, 1250, 1251, 1252); an unknown one is taken
// as 1252.
// With keepUtf8 each function gives the text as UTF-8 instead, nothing replaced (a merge
// straight from the file).
bool IsKnownCodePage(int codePage);
std::string CodePageToCp1252(int codePage, std::string_view bytes, size_t& replaced, bool keepUtf8 = false);

// UTF-16 code units, as the Excel 97 and later files keep their strings.
std::string Utf16ToCp1252(std::span<const char16_t> units, size_t& replaced, bool keepUtf8 = false);

// Bytes in an unknown character set: UTF-8 when they are valid UTF-8, else Windows-1252.
std::string GuessedTextToCp1252(std::string_view bytes, size_t& replaced, bool keepUtf8 = false);

} // namespace tabulon
