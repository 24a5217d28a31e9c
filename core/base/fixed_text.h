#pragma once
// Fixed-width text fields of the records: zero-terminated and zero-padded; a text that fills
// its field has no terminator, so readers stop at the field's length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulon {

// The text up to the first zero byte or the field's end.
std::string ReadFixedText(const uint8_t* field, size_t size);

// Writes at most size bytes of text and zero-fills the rest of the field.
void WriteFixedText(uint8_t* field, size_t size, std::string_view text);

// Numbers typed as text, read the way the dialogs read them: leading (and trailing) blanks
// are skipped and the rest must be a number; a text that is not a number counts as 0.
double ParseRealText(std::string_view text);
int32_t ParseIntText(std::string_view text);  // whole numbers only: "6.5" is not one
bool TryParseRealText(std::string_view text, double& value);

} // namespace tabulon
