// tabulon stocks [--stocks FILE] [--json]: the label stocks, one a line or as JSON.
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/cli.h"
#include "app/cli/stock_source.h"
#include "core/base/cp1252.h"
#include "core/stock/stock_number.h"

namespace tabulon::cli {

namespace {

// The index counts from 0, as in the JSON form. Columns come before rows here, so a sheet of 3
// columns and 10 rows ends in "3 x 10".
std::string StockLine(size_t index, const TLabelSpec& s)
{
    return std::to_string(index) + "  " + Cp1252ToUtf8(s.Name) + "  " + FormatFixed(s.Width, 3, 0) +
           " x " + FormatFixed(s.Height, 3, 0) + " in  " + FormatCount(s.Columns, 0) + " x " +
           FormatCount(s.Rows, 0);
}

// The ordered type keeps the members in the order written here. Kind is a single character and
// goes through a string, since the JSON library would store a plain char as a number. Texts are
// converted because dump throws on bytes that are not UTF-8.
nlohmann::ordered_json StockJson(size_t index, const TLabelSpec& s)
{
    return {
        {"index", index},
        {"kind", Cp1252ToUtf8(std::string(1, s.Kind))},
        {"typeCode", s.TypeCode},
        {"width", s.Width},
        {"height", s.Height},
        {"horzSpacing", s.HorzSpacing},
        {"vertSpacing", s.VertSpacing},
        {"topMargin", s.TopMargin},
        {"leftMargin", s.LeftMargin},
        {"frameCurve", s.FrameCurve},
        {"rows", s.Rows},
        {"columns", s.Columns},
        {"name", Cp1252ToUtf8(s.Name)},
        {"spare1", s.Spare1},
        {"spare2", s.Spare2},
        {"spare3", s.Spare3},
    };
}

} // namespace

int RunStocks(const Args& args)
{
    std::optional<std::string> stocksFile;
    bool json = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--stocks") {
            // The next argument is taken whatever it looks like, so "--stocks --json" names a file
            // "--json". When the option is repeated the last file counts.
            if (i + 1 >= args.size()) return UsageError("--stocks needs a file");
            stocksFile = args[++i];
        } else {
            return UsageError("stocks: unknown argument \"" + args[i] + "\"");
        }
    }
    const auto source = LoadStockSource(stocksFile);
    if (!source) return 1;

    std::string out;
    if (json) {
        // Made an array explicitly: a default JSON value is null, and an empty list has to print
        // as [].
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (size_t i = 0; i < source->stocks.size(); ++i) {
            list.push_back(StockJson(i, source->stocks[i]));
        }
        out = list.dump(2) + "\n";
    } else {
        for (size_t i = 0; i < source->stocks.size(); ++i) {
            out += StockLine(i, source->stocks[i]) + "\n";
        }
    }
    // Cleared so that a short write reports its own errno and not one left by an earlier call.
    errno = 0;
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    return FinishStandardOutput(written ? 0 : errno);
}

} // namespace tabulon::cli
