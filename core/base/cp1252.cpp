/*
 * Converts text between Windows-1252 and UTF-8 by way of code points. One direction maps each byte
 * through a table and appends the UTF-8 form; the other decodes one sequence at a time and
 * searches the same table backwards, so every single byte survives the round trip. The strict
 * decoder also serves the validity check.
 */
#include "core/base/cp1252.h"

#include <cstdint>

namespace tabulon {

namespace {

// Code points of 0x80..0x9F; 0 marks the five positions the code page leaves undefined,
// which are passed through as the C1 control of the same number.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};


// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when malformed.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& c)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    size_t len;
    char32_t min;
    if (b0 < 0x80) { c = b0; return 1; }
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; min = 0x10000; }
    else return 0;
    if (i + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past Unicode's end: C0 80 has the right bit
    // pattern but decodes to 0, below the two-byte minimum 0x80.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

// Gives the byte for c, or -1 when there is none. 0x20AC sits at index 0 and gives 0x80; the
// control 0x81 keeps its number, but the control 0x80 gives -1, its byte being taken.
int EncodeCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] == c && c != 0) return 0x80 + k;
    }
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0) return static_cast<int>(c);
    return -1;
}

} // namespace

// The lead byte carries the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) c = kHigh[b - 0x80];
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text, size_t* replaced)
{
    std::string out;
    out.reserve(text.size());
    size_t bad = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        size_t len = DecodeUtf8(text, i, c);
        int code = len ? EncodeCp1252(c) : -1;
        // A malformed sequence costs one byte, so decoding resumes at the next one and the loop
        // always advances. A text ending in the cut-off pair E2 82 yields two question marks and
        // counts two.
        if (len == 0) len = 1;
        if (code < 0) {
            out += '?';
            ++bad;
        } else {
            out += static_cast<char>(code);
        }
        i += len;
    }
    if (replaced) *replaced = bad;
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        const size_t len = DecodeUtf8(text, i, c);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

} // namespace tabulon
