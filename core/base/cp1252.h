#pragma once
// Every text inside the program's files and records is 8-bit Windows-1252 text. These two
// functions are the one place where it meets Unicode (JSON, widgets, PDF text, typed input).
#include <cstddef>
#include <string>
#include <string_view>

namespace tabulon {

std::string Cp1252ToUtf8(std::string_view text);

// Characters Windows-1252 cannot hold (and malformed UTF-8 bytes) become '?'; replaced, when
// given, receives how many there were.
std::string Utf8ToCp1252(std::string_view text, size_t* replaced = nullptr);

// Appends the character's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t c);

// True when text is well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

} // namespace tabulon
