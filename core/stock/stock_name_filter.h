#pragma once
// The selection window's search: which stock names a typed filter keeps. The list holds
// some 1,700 sheets, so typing a few letters of the words one remembers must be enough.
//
// Both texts are Windows-1252. A word is a run of letters and digits; any other character
// separates words. A name matches when each word of the filter is, case ignored, the start
// of some word of the name, in any order: "av 516" keeps "Avery 5160 Address". A filter of
// no words keeps every name.
#include <string_view>

namespace tabulon {

bool StockNameMatches(std::string_view name, std::string_view filter);

} // namespace tabulon
