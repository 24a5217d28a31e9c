#include "core/database/delimiter_guess.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace tabulon {

namespace {

constexpr std::array<uint8_t, 5> kCandidates = {'\t', ',', ';', '|', ' '};
constexpr size_t kLinesLooked = 20;
constexpr size_t kBytesLooked = 64 * 1024;

// How often each candidate occurs outside quotes in each of the first lines.
std::vector<std::array<size_t, kCandidates.size()>> CountsPerLine(std::span<const uint8_t> bytes)
{
    std::vector<std::array<size_t, kCandidates.size()>> lines;
    std::array<size_t, kCandidates.size()> counts{};
    bool inQuotes = false, any = false;
    for (size_t i = 0; i < bytes.size() && lines.size() < kLinesLooked; ++i) {
        const uint8_t b = bytes[i];
        if (b == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (b == '\r' || b == '\n') {
            if (any) lines.push_back(counts);
            counts = {};
            any = false;
            continue;
        }
        any = true;
        for (size_t c = 0; c < kCandidates.size(); ++c) counts[c] += b == kCandidates[c];
    }
    // A last line without its end may be cut by the bytes looked at; it counts only alone.
    if (any && lines.empty()) lines.push_back(counts);
    return lines;
}

} // namespace

bool HasCsvExtension(const std::string& path)
{
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".csv";
}

uint8_t GuessDelimiter(std::span<const uint8_t> firstBytes, bool csvName)
{
    const auto lines = CountsPerLine(firstBytes);
    const uint8_t fallback = csvName ? ',' : '\t';
    if (lines.empty()) return fallback;
    // A candidate splits the lines when it occurs in every one; it splits them evenly when
    // it occurs as often in each.
    size_t best = kCandidates.size();
    bool bestEven = false;
    size_t bestCount = 0;
    for (size_t c = 0; c < kCandidates.size(); ++c) {
        const bool everyLine = std::all_of(lines.begin(), lines.end(), [&](const auto& l) { return l[c] > 0; });
        if (!everyLine) continue;
        const bool even = std::all_of(lines.begin(), lines.end(), [&](const auto& l) { return l[c] == lines[0][c]; });
        // Blanks stand between words as much as between fields: only an even split counts.
        if (kCandidates[c] == ' ' && !even) continue;
        if (csvName && kCandidates[c] == ',') return ',';
        const size_t count = lines[0][c];
        if (best == kCandidates.size() || (even && !bestEven) || (even == bestEven && count > bestCount)) {
            best = c;
            bestEven = even;
            bestCount = count;
        }
    }
    return best == kCandidates.size() ? fallback : kCandidates[best];
}

uint8_t GuessFileDelimiter(const std::string& path, FileSystem& files)
{
    std::vector<uint8_t> bytes(kBytesLooked);
    const auto file = files.OpenForReading(path);
    const size_t n = file ? file->Read(bytes.data(), bytes.size()) : 0;
    bytes.resize(n);
    return GuessDelimiter(bytes, HasCsvExtension(path));
}

} // namespace tabulon
