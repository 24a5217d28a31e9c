/*
 * Cuts the name and the filter into words and looks for each filter word at the start of some name
 * word. The words are views into the caller's texts, so they hold only while those texts live.
 * Bytes are compared after folding, without the C locale.
 */
#include "core/stock/stock_name_filter.h"

#include <cstdint>
#include <vector>

namespace tabulon {

namespace {

// Letters of Windows-1252 beyond ASCII count as letters too ("Étiquettes").
bool IsWordChar(uint8_t c)
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F) return true;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

uint8_t Fold(uint8_t c)
{
    if (c >= 'A' && c <= 'Z') return uint8_t(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return uint8_t(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return uint8_t(c + 16);
    // The capital Y with diaeresis has its small form at 0xFF, outside both fixed distances above.
    if (c == 0x9F) return 0xFF;
    return c;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !IsWordChar(uint8_t(text[i]))) ++i;
        const size_t start = i;
        while (i < text.size() && IsWordChar(uint8_t(text[i]))) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool StartsWith(std::string_view word, std::string_view prefix)
{
    if (prefix.size() > word.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Fold(uint8_t(word[i])) != Fold(uint8_t(prefix[i]))) return false;
    }
    return true;
}

} // namespace

bool StockNameMatches(std::string_view name, std::string_view filter)
{
    const std::vector<std::string_view> nameWords = Words(name);
    // Name words are not used up: for "Avery 5160" the filter "a av" finds "Avery" twice and
    // matches.
    for (std::string_view typed : Words(filter)) {
        bool found = false;
        for (std::string_view word : nameWords) {
            if (StartsWith(word, typed)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

} // namespace tabulon
