/*
 * Turns header cells into one name per field, working from left to right so that each name is
 * checked against those already given. Cells beyond the requested number of fields are ignored.
 */
#include "core/database/header_field_names.h"

#include <algorithm>
#include <cctype>

namespace tabulon {

namespace {

constexpr size_t kMaxNameLength = 16;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    // The bytes are passed as unsigned char because toupper is undefined for the negative values a
    // signed char can hold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

} // namespace

std::vector<std::string> HeaderFieldNames(const std::vector<std::string>& texts, size_t fields)
{
    std::vector<std::string> names;
    const auto taken = [&names](const std::string& name) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, name); });
    };
    for (size_t k = 0; k < fields; ++k) {
        std::string name = k < texts.size() ? Trimmed(texts[k]) : std::string();
        // The cut can leave a blank at the end, hence the second trim.
        if (name.size() > kMaxNameLength) name = Trimmed(name.substr(0, kMaxNameLength));
        if (name.empty()) name = "Field " + std::to_string(k + 1);
        std::string unique = name;
        for (int n = 2; taken(unique); ++n) {
            const std::string suffix = " " + std::to_string(n);
            // Built from the base name each time, not from the last try: a second "Telephone
            // number" becomes "Telephone numb 2", again 16 characters.
            unique = Trimmed(name.substr(0, kMaxNameLength - suffix.size())) + suffix;
        }
        names.push_back(unique);
    }
    return names;
}

} // namespace tabulon
