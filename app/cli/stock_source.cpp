/*
 * Settles which stock file a command reads and returns its stocks, with messages going to stderr
 * through Say. A path given by the caller skips FindStockFile, so a wrong one fails instead of
 * falling back to another file. Only when the search finds nothing does the full-page stock stand
 * in.
 */
#include "app/cli/stock_source.h"

#include <cstdio>
#include <filesystem>

#include "app/cli/cli.h"
#include "core/base/system_reason.h"
#include "core/commands/stock_file.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::cli {

namespace {

void Say(const std::string& line) { std::fprintf(stderr, "tabulon: %s\n", line.c_str()); }

std::optional<std::string> FindStockFile()
{
    const std::string candidates[] = {
        kStockFileName,
        StockFilePath(TABULON_INSTALLED_DATA_DIR),
        StockFilePath(TABULON_SOURCE_DATA_DIR),
    };
    for (const auto& path : candidates) {
        // With an error_code exists does not throw; a place that cannot be examined counts as
        // having no file, and the next candidate is tried.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return std::nullopt;
}

} // namespace

std::optional<StockSource> LoadStockSource(const std::optional<std::string>& stocksOption)
{
    const std::optional<std::string> path = stocksOption ? stocksOption : FindStockFile();
    if (!path) {
        std::error_code ec;
        Say(StockFilePath(std::filesystem::current_path(ec).string()) + " missing.");
        return StockSource{"", {FullPageLetterSpec()}};
    }
    const auto text = ReadStockFile(*path);
    if (!text) {
        Say(WithReason(*path + " missing.", WhyFileDoesNotOpen(*path)));
        return std::nullopt;
    }
    // The report wants a UI to write to; this one collects the lines, and Say then sends them out
    // with the usual prefix.
    ScriptedUi console;
    ReportSkippedStocks(console, *path, *text);
    for (const auto& line : console.console) Say(line);
    if (text->Stocks.empty()) {
        Say(*path + ": no label stock definition.");
        return std::nullopt;
    }
    return StockSource{*path, text->Stocks};
}

} // namespace tabulon::cli
