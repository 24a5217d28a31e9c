#include "core/base/fixed_text.h"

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
    return TruncToInt32(std::strtod(std::string(text.substr(0, i)).c_str(), nullptr));
}

bool TryParseRealText(std::string_view text, double& value)
{
    text = SkipBlanks(text);
    const size_t n = NumberPrefix(text);
    if (n == 0 || !SkipBlanks(text.substr(n)).empty()) return false;
    value = std::strtod(std::string(text.substr(0, n)).c_str(), nullptr);
    return true;
}

} // namespace tabulon
