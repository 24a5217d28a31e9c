#include "core/stock/stock_number.h"

#include <charconv>
#include <cmath>

#include "core/base/rounding.h"

namespace tabulon {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of s, or 0 when none starts there.
size_t NumberLength(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const size_t first = j;
        while (j < s.size() && IsDigit(s[j])) ++j;
        if (j == first) return 0;
        i = j;
    }
    return i;
}

} // namespace

bool TryParseStockNumber(std::string_view token, double& value)
{
    if (token.empty() || NumberLength(token) != token.size()) return false;
    // from_chars takes no plus sign.
    if (token.front() == '+') token.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool TryParseStockInt16(std::string_view token, int16_t& value)
{
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty() || token.front() == '+') return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || end != token.data() + token.size()) return false;
    if (v < INT16_MIN || v > INT16_MAX) return false;
    value = static_cast<int16_t>(v);
    return true;
}

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string FormatFixed(double value, int decimals, int width)
{
    // Large enough for the widest finite double in fixed notation.
    char buf[400];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value + 0.0, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return PadLeft("0", width);
    std::string text(buf, end);
    // A small negative value rounds to "-0.000"; written without the sign it reads back as
    // the same zero and is then written the same way again.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return PadLeft(std::move(text), width);
}

std::string FormatCount(double value, int width)
{
    return FormatFixed(RoundHalfEven(value), 0, width);
}

} // namespace tabulon
