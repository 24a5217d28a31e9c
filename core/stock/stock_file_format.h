#pragma once
// The text of the stock file "LBSPECS.DAT": one line a stock, each starting with a tag
// character. "C" lines are comments; "D" and "E" lines hold a definition: thirteen numbers
// (which may run on over line ends), one separating character, then the name up to the end
// of the line. Any other character where a tag is expected is skipped by itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/stock/label_stock.h"

namespace tabulon {

// A definition the reader left out, and why.
struct TStockReadProblem {
    int32_t Line = 0;  // 1-based line of the definition's tag
    std::string Reason;
};

struct TStockText {
    std::vector<TLabelSpec> Stocks;  // in file order
    std::vector<TStockReadProblem> Skipped;
};

// More labels across or down than any sheet holds: a definition asking for more is damaged
// (and would keep every loop over the sheet's labels busy for hours).
constexpr double kMaxStockCount = 1000;

TStockText ParseStockText(std::string_view text);

// One definition in the written form, ending in CR LF.
std::string FormatStockLine(const TLabelSpec& stock);

// The whole file: one line per stock, in order; comments are not kept.
std::string FormatStockText(const std::vector<TLabelSpec>& stocks);

} // namespace tabulon
