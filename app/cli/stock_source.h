#pragma once
// Where the headless commands take their label stocks from: the file given with --stocks,
// else "LBSPECS.DAT" in the current directory, else the installed one (in a build that is
// not installed, the source tree's).
#include <optional>
#include <string>
#include <vector>

#include "core/stock/label_stock.h"

namespace tabulon::cli {

struct StockSource {
    std::string path;               // the file read; empty when there was none anywhere
    std::vector<TLabelSpec> stocks; // never empty
};

// The stock list, with each skipped definition reported on stderr. A file given with
// --stocks (or found) that cannot be read or holds no definition is reported on stderr and
// gives nothing: the command exits 1. With no stock file anywhere the full-page Letter stock
// is the only one, as in the desktop program.
std::optional<StockSource> LoadStockSource(const std::optional<std::string>& stocksOption);

} // namespace tabulon::cli
