/*
 * Converts between the ratio text of a parameter block and a symbol's level and size, and builds
 * the lists to choose them from. The numbers in the lists are the same ones that ReadSymbolOptions
 * returns and WriteSymbolOptions stores.
 */
#include "core/barcode/symbol_options.h"

#include <cctype>
#include <string_view>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/barcode_text.h"

namespace tabulon {

namespace {

// A letter's position is its level number, so the order must match TSymbolOptions::Level.
constexpr std::string_view kLevelLetters = "ALMQH";

// DataMatrix ECC 200 in the library's size order: the square sizes, then the rectangles.
constexpr int kDataMatrixSizes[][2] = {
    {10, 10},   {12, 12},   {14, 14},   {16, 16},   {18, 18},   {20, 20},   {22, 22},
    {24, 24},   {26, 26},   {32, 32},   {36, 36},   {40, 40},   {44, 44},   {48, 48},
    {52, 52},   {64, 64},   {72, 72},   {80, 80},   {88, 88},   {96, 96},   {104, 104},
    {120, 120}, {132, 132}, {144, 144}, {8, 18},    {8, 32},    {12, 26},   {12, 36},
    {16, 36},   {16, 48},
};

std::string Dimensions(int rows, int columns)
{
    return std::to_string(rows) + " x " + std::to_string(columns);
}

} // namespace

// "M7" gives level 2 and size 7, and "M" alone gives size 0. One bad character discards the level
// too. The size is not checked against a symbology here.
TSymbolOptions ReadSymbolOptions(const TBarCodeParams& params)
{
    const std::string_view text = FieldView(params.Ratio);
    if (text.empty() || text.size() > 3) return {};
    const size_t level = kLevelLetters.find(char(std::toupper(uint8_t(text[0]))));
    if (level == std::string_view::npos) return {};
    int size = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return {};
        size = size * 10 + (c - '0');
    }
    return {int(level), size};
}

void WriteSymbolOptions(TBarCodeParams& params, const TSymbolOptions& options)
{
    // The cast makes a negative level huge, so it falls back to 'A' like one that is too large.
    std::string text(1, kLevelLetters[size_t(options.Level) < kLevelLetters.size() ? options.Level : 0]);
    // Two digits at most keep the text within the three characters that reading accepts; other
    // sizes are left out and read back as 0.
    if (options.Size > 0 && options.Size < 100) text += std::to_string(options.Size);
    params.Ratio.SetText(text);
}

std::vector<TSymbolChoice> ErrorCorrectionChoices(uint8_t symbology)
{
    if (symbology == kSymQrCode) {
        return {{0, "Automatic"}, {1, "L (7 %)"}, {2, "M (15 %)"}, {3, "Q (25 %)"}, {4, "H (30 %)"}};
    }
    // ECC 200 fixes the correction by the size.
    if (symbology == kSymDataMatrix) return {{0, "ECC 200"}};
    return {};
}

std::vector<TSymbolChoice> SymbolSizeChoices(uint8_t symbology)
{
    std::vector<TSymbolChoice> choices;
    if (symbology == kSymQrCode) {
        choices.push_back({0, "Automatic"});
        for (int v = 1; v <= 40; ++v) {
            const int modules = 17 + 4 * v;
            choices.push_back({v, std::to_string(v) + " (" + Dimensions(modules, modules) + ")"});
        }
    } else if (symbology == kSymDataMatrix) {
        choices.push_back({0, "Automatic"});
        int v = 1;
        // The stored value is the 1-based table position, so reordering the table would change
        // what saved sizes mean; 25 is 8 x 18.
        for (const auto& s : kDataMatrixSizes) choices.push_back({v++, Dimensions(s[0], s[1])});
    }
    return choices;
}

} // namespace tabulon
