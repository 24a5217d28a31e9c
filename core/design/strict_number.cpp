/*
 * Turns typed text into a number, or into nothing when any check fails. Both parsers trim spaces
 * and tabs, drop a leading plus, let from_chars read the rest and then test the range, whose two
 * ends are included.
 */
#include "core/design/strict_number.h"

#include <charconv>
#include <cmath>

namespace tabulon {

namespace {

std::string_view Trimmed(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

} // namespace

std::optional<double> ParseStrictNumber(std::string_view text, double min, double max)
{
    text = Trimmed(text);
    // from_chars does not accept a leading plus, so it comes off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Only digits, one point, a sign and an exponent: from_chars alone would take "inf".
    for (char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!allowed) return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::general);
    // Parsing must use up all the text: "1-2" passes the character check, but from_chars stops
    // after the 1.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<long long> ParseStrictWholeNumber(std::string_view text, long long min, long long max)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and is refused, not cut to 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

} // namespace tabulon
