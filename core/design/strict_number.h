#pragma once
// Numbers typed into the dialogs: the whole text (blanks around it allowed) must be one
// finite number within the field's range, so "nan", "1e999" and "12abc" are refused rather
// than read as something else.
#include <optional>
#include <string_view>

namespace tabulon {

// The number, or nothing when the text is not a number from min to max.
std::optional<double> ParseStrictNumber(std::string_view text, double min, double max);
// The same for the fields that take whole numbers only.
std::optional<long long> ParseStrictWholeNumber(std::string_view text, long long min, long long max);

} // namespace tabulon
