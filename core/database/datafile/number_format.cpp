/*
 * Works out from an Excel number format code what kind of value a cell shows. ClassifyNumberFormat
 * cuts out the section for positive numbers, ScanSection notes the marks found in it, and the
 * notes are then reduced to format flags and a decimal count. NumberCellFormat applies that result
 * to one value, and for a general format derives the flags and decimals from the value itself.
 */
#include "core/database/datafile/number_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace tabulon {

namespace {

// The built-in formats of the Excel files as the US English edition shows them; ids 23–36
// belong to East Asian editions and show as General elsewhere.
constexpr std::array<std::string_view, 50> kBuiltIn = {
    "General", "0", "0.00", "#,##0", "#,##0.00",
    "\"$\"#,##0_);(\"$\"#,##0)", "\"$\"#,##0_);[Red](\"$\"#,##0)",
    "\"$\"#,##0.00_);(\"$\"#,##0.00)", "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)",
    "0%", "0.00%", "0.00E+00", "# ?/?", "# ?\?/?\?",
    "m/d/yyyy", "d-mmm-yy", "d-mmm", "mmm-yy",
    "h:mm AM/PM", "h:mm:ss AM/PM", "h:mm", "h:mm:ss", "m/d/yyyy h:mm",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "#,##0_);(#,##0)", "#,##0_);[Red](#,##0)", "#,##0.00_);(#,##0.00)",
    "#,##0.00_);[Red](#,##0.00)",
    "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)",
    "_(\"$\"* #,##0_);_(\"$\"* (#,##0);_(\"$\"* \"-\"_);_(@_)",
    "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)",
    "_(\"$\"* #,##0.00_);_(\"$\"* (#,##0.00);_(\"$\"* \"-\"??_);_(@_)",
    "mm:ss", "[h]:mm:ss", "mm:ss.0", "##0.0E+0", "@",
};

constexpr int16_t kMaxDecimals = 30;

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The part of a code for positive numbers: up to the first ';' that is not quoted, escaped
// or inside brackets.
std::string_view FirstSection(std::string_view code)
{
    // Quoted text, brackets and the character after a backslash, "_" or "*" are jumped over, so a
    // ';' inside them does not count. The code "0.00;[Red]-0.00" gives "0.00". An unclosed quote
    // or bracket ends the search and the whole code is returned.
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const size_t end = code.find(']', i + 1);
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == ';') {
            return code.substr(0, i);
        }
    }
    return code;
}

// What ScanSection and ScanBracket find in one section. The date and time flags are filled last,
// from dateTokens, because the meaning of "m" depends on its neighbours.
struct Scan {
    bool currency = false, percent = false, scientific = false, text = false, fraction = false;
    bool point = false, generalPart = false;
    int placeholders = 0;
    int16_t decimals = 0;
    bool year = false, month = false, day = false, hour = false, minute = false, second = false;
    std::string dateTokens;  // y m d h s in order, m still ambiguous
};

// A bracket's content: "$$-409" names the dollar, "$€-407" another currency, "h" / "mm" /
// "ss" are elapsed-time parts; colours and conditions say nothing about the kind.
void ScanBracket(std::string_view inner, Scan& s)
{
    if (!inner.empty() && inner[0] == '$') {
        const size_t dash = inner.find('-');
        // The symbol lies between the "$" and the dash: in "$$-409" the dash is at 2, so one
        // character is taken. Without a dash the rest of the bracket is the symbol.
        const std::string_view symbol = inner.substr(1, dash == std::string_view::npos
                                                             ? std::string_view::npos
                                                             : dash - 1);
        if (symbol.find('$') != std::string_view::npos) s.currency = true;
        return;
    }
    if (inner.empty()) return;
    const char c = char(std::tolower(static_cast<unsigned char>(inner[0])));
    // The bracket must consist of one repeated letter, which tells "[hh]" from a colour or a
    // condition. However long it is, it adds a single token.
    if ((c == 'h' || c == 'm' || c == 's') &&
        std::all_of(inner.begin(), inner.end(), [&](char k) {
            return std::tolower(static_cast<unsigned char>(k)) == c;
        })) {
        s.dateTokens += c;
    }
}

void ScanSection(std::string_view code, Scan& s)
{
    // The order of the branches matters: a longer mark has to be tested before the single letters
    // it contains. Branches that use up more than one character move i to the last of them, and
    // the loop steps past it.
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char lower = char(std::tolower(static_cast<unsigned char>(c)));
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        if (c == '"') {
            size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos) end = code.size();
            // A dollar sign in quotes still means currency, as in "\"$\"#,##0.00"; other quoted
            // text is ignored.
            if (code.substr(i + 1, end - i - 1).find('$') != std::string_view::npos) {
                s.currency = true;
            }
            i = end;
        } else if (c == '\\') {
            if (next == '$') s.currency = true;
            ++i;
        } else if (c == '_' || c == '*') {
            // The next character gives only a width or a filler, so the ")" in "_)" must not be
            // read as part of the format.
            ++i;
        } else if (c == '[') {
            size_t end = code.find(']', i + 1);
            if (end == std::string_view::npos) end = code.size();
            ScanBracket(code.substr(i + 1, end - i - 1), s);
            i = end;
        } else if (c == '$') {
            s.currency = true;
        } else if (c == '%') {
            s.percent = true;
        } else if ((c == 'E' || c == 'e') && (next == '+' || next == '-')) {
            // This test comes before the one for "e" as a year. Without it "0.00E+00" would be
            // taken for a date.
            s.scientific = true;
            ++i;
        } else if (c == '0' || c == '#' || c == '?') {
            ++s.placeholders;
            // Digits of the exponent do not count: "0.00E+00" has five placeholders but two
            // decimals.
            if (s.point && !s.scientific) ++s.decimals;
        } else if (c == '.') {
            if (!s.point && !s.scientific) s.point = true;
        } else if (c == '/') {
            // A slash after a digit placeholder is a fraction, as in "# ?/?". In "m/d/yyyy" there
            // is no placeholder before it, so it is a plain separator.
            if (s.placeholders > 0 && s.dateTokens.empty()) s.fraction = true;
        } else if (c == '@') {
            s.text = true;
        } else if (lower == 'g' && EqualsNoCase(code.substr(i, 7), "General")) {
            s.generalPart = true;
            i += 6;
        } else if (lower == 'a' && (code.substr(i, 5) == "AM/PM" || code.substr(i, 5) == "am/pm")) {
            // Skipping the whole mark keeps its "M" from being added as a month or minute part.
            i += 4;
        } else if (lower == 'a' && (next == '/')) {
            i += 2;  // A/P
        } else if (lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' ||
                   lower == 's') {
            // A run of the same letter is one part ("yyyy", "mmm").
            if (s.dateTokens.empty() || s.dateTokens.back() != lower ||
                (i > 0 && std::tolower(static_cast<unsigned char>(code[i - 1])) != lower)) {
                s.dateTokens += lower;
            }
        } else if (lower == 'e' || lower == 'g' || lower == 'b') {
            s.dateTokens += 'y';  // era years of the East Asian calendars
        }
    }
    // "m" is minutes right after an hour part or right before a seconds part.
    for (size_t k = 0; k < s.dateTokens.size(); ++k) {
        // For "m/d/yyyy h:mm" the tokens are "mdyhm": the first m has neither neighbour and is the
        // month, the last follows h and is minutes. In "mm:ss" the tokens are "ms", and the s
        // behind makes it minutes.
        switch (s.dateTokens[k]) {
        case 'y': s.year = true; break;
        case 'd': s.day = true; break;
        case 'h': s.hour = true; break;
        case 's': s.second = true; break;
        case 'm':
            if ((k > 0 && s.dateTokens[k - 1] == 'h') ||
                (k + 1 < s.dateTokens.size() && s.dateTokens[k + 1] == 's')) {
                s.minute = true;
            } else {
                s.month = true;
            }
            break;
        }
    }
}

} // namespace

// An id outside the table gives an empty code, which ClassifyNumberFormat treats like General.
std::string_view BuiltInFormatCode(int id)
{
    if (id < 0 || id >= int(kBuiltIn.size())) return {};
    return kBuiltIn[size_t(id)];
}

NumberFormat ClassifyNumberFormat(std::string_view code)
{
    NumberFormat result;
    const std::string_view section = FirstSection(code);
    if (section.empty() || EqualsNoCase(section, "General")) return result;

    Scan s;
    ScanSection(section, s);
    // Date and time parts are looked at before anything else, so digit placeholders in such a
    // code, as in "mm:ss.0", do not turn it into a number.
    const bool date = s.year || s.month || s.day;
    const bool time = s.hour || s.minute || s.second;
    result.general = false;
    if (date && time) {
        result.flags = 0x200;
    } else if (time) {
        result.flags = 0x400;
    } else if (date) {
        // Day and month without a year give 0x80, as in "d-mmm". A code without a day gives 0x100,
        // as in "mmm-yy". The rest, including a day alone, gives 0x40.
        if (s.day && s.month && !s.year) result.flags = 0x80;
        else if (!s.day) result.flags = 0x100;
        else result.flags = 0x40;
    } else if (s.text || s.fraction || s.generalPart || s.placeholders == 0) {
        result.general = true;
    } else {
        // Fixed or scientific is the base, and currency and percent are added to it: "0.00%" gives
        // 1 + 8 = 9 with 2 decimals, and a dollar format with two decimals gives 1 + 4 = 5.
        result.flags = s.scientific ? 2 : 1;
        if (s.currency) result.flags |= 4;
        if (s.percent) result.flags |= 8;
        result.decimals = std::min(s.decimals, kMaxDecimals);
    }
    return result;
}

// For a general format the value is written with up to 15 significant digits and the text is then
// measured. 1234.5 gives flags 0 and 1 decimal; 1.5e20 is written "1.5e+20" and gives flag 2 with
// 1 decimal. At 15 digits the sum of 0.1 and 0.2 shows as 0.3, so rounding noise does not add
// decimals.
void NumberCellFormat(const NumberFormat& format, double value, uint32_t& flags,
                      int16_t& decimals)
{
    flags = format.flags;
    decimals = format.decimals;
    if (!format.general) return;
    flags = 0;
    decimals = 0;
    // Zero, infinities and not-a-number have no digits to measure and keep flags and decimals at
    // 0.
    if (!std::isfinite(value) || value == 0) return;
    char text[64];
    // Not snprintf: the user's locale could make the point a comma.
    const auto r = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, 15);
    *r.ptr = 0;
    // The search needs a closing zero, for which the conversion above left one byte of the buffer
    // free.
    const char* point = std::strchr(text, '.');
    const char* exponent = std::strpbrk(text, "eE");
    if (exponent) flags = 2;
    if (point) {
        // Decimals end where the exponent begins, or at the end of the text when there is none.
        const char* end = exponent ? exponent : text + std::strlen(text);
        decimals = int16_t(end - point - 1);
    }
}

} // namespace tabulon
