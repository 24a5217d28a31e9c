#include "core/base/fixed_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/base/rounding.h"

namespace tabulon {

std::string ReadFixedText(const uint8_t* field, size_t size)
{
    const void* zero = std::memchr(field, 0, size);
    const size_t n = zero ? static_cast<const uint8_t*>(zero) - field : size;
    return std::string(reinterpret_cast<const char*>(field), n);
}

void WriteFixedText(uint8_t* field, size_t size, std::string_view text)
{
    const size_t n = text.size() < size ? text.size() : size;
    if (n) std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, size - n);
}

namespace {

// Length of the longest decimal number (sign, digits, point, exponent) at the start of s.
size_t NumberPrefix(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { ++j; ++expDigits; }
        if (expDigits) i = j;
    }
    return i;
}

// The value of a number NumberPrefix accepted. std::from_chars reads it the same in every
// locale (the desktop program runs under the user's locale, where strtod may expect a decimal
// comma); an overflow gives an infinity and an underflow 0, as strtod would.
double DecimalValue(std::string_view number)
{
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    double v = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), v);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Decimal magnitude: digits before the point (or leading zeros after it) plus the
        // exponent; positive means too large, otherwise too small.
        long magnitude = 0;
        size_t i = 0;
        while (i < number.size() && number[i] == '0') ++i;
        size_t intDigits = 0;
        while (i < number.size() && number[i] >= '0' && number[i] <= '9') { ++i; ++intDigits; }
        if (intDigits > 0) {
            magnitude = static_cast<long>(intDigits);
        } else if (i < number.size() && number[i] == '.') {
            ++i;
            while (i < number.size() && number[i] == '0') { ++i; --magnitude; }
        }
        const size_t e = number.find_first_of("eE");
        if (e != std::string_view::npos) {
            magnitude += std::strtol(std::string(number.substr(e + 1)).c_str(), nullptr, 10);
        }
        v = magnitude > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -v : v;
}

std::string_view SkipBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

} // namespace

double ParseRealText(std::string_view text)
{
    double v = 0.0;
    return TryParseRealText(text, v) ? v : 0.0;
}

int32_t ParseIntText(std::string_view text)
{
    text = SkipBlanks(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t firstDigit = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == firstDigit || !SkipBlanks(text.substr(i)).empty()) return 0;
    return TruncToInt32(DecimalValue(text.substr(0, i)));
}

bool TryParseRealText(std::string_view text, double& value)
{
    text = SkipBlanks(text);
    const size_t n = NumberPrefix(text);
    if (n == 0 || !SkipBlanks(text.substr(n)).empty()) return false;
    value = DecimalValue(text.substr(0, n));
    return true;
}

} // namespace tabulon
