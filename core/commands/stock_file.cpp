/*
 * Finds, reads and rewrites the label stock file, and fills the program's stock list from it.
 * Loading picks a path by which files exist, parses the text and leaves a list of at least one
 * entry, with the first one active and the field texts formatted from it. Saving picks its own
 * path, formats the whole list and swaps the new file in with one rename. Both work on the
 * StockList in the program state, so a load drops edits that were not saved.
 */
#include "core/commands/stock_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/file_system.h"
#include "core/base/translation.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

// Writes bytes to a work file beside path and renames it over path in one step.
bool ReplaceFile(FileSystem& files, const std::string& path, const std::string& bytes)
{
    std::string work;
    auto out = files.CreateBeside(path, work);
    if (!out) return false;
    bool ok = out->Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Close stands before ok so that it runs even after a failed Write. A failed Close counts as a
    // failed file too, and the rename is then not tried.
    ok = out->Close() && ok;
    if (!ok || !files.Replace(work, path)) {
        files.Remove(work);
        return false;
    }
    return true;
}

} // namespace

std::string StockFilePath(const std::string& startDir)
{
    if (startDir.empty() || startDir.back() == '/' || startDir.back() == '\\') {
        return startDir + kStockFileName;
    }
    return startDir + '/' + kStockFileName;
}

namespace {

bool Exists(const std::string& path)
{
    // With ec the test gives false on an error instead of throwing. A directory of that name does
    // not count as a stock file either.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::string StockFileToRead(const TProgramState& state)
{
    const std::string own = StockFilePath(state.StartDir);
    if (Exists(own)) return own;
    if (Exists(state.UserStockFile)) return state.UserStockFile;
    if (Exists(state.InstalledStockFile)) return state.InstalledStockFile;
    return own;
}

// Pairs with the search order of StockFileToRead: a list saved to the user's copy is found there
// before the installed one at the next load.
std::string StockFileToWrite(const TProgramState& state)
{
    const std::string own = StockFilePath(state.StartDir);
    if (Exists(own) || state.UserStockFile.empty()) return own;
    return state.UserStockFile;
}

std::optional<TStockText> ReadStockFile(const std::string& path, FileSystem& files)
{
    std::vector<uint8_t> bytes;
    if (!files.ReadAll(path, bytes)) return std::nullopt;
    return ParseStockText(std::string(bytes.begin(), bytes.end()));
}

void ReportSkippedStocks(UiServices& ui, const std::string& path, const TStockText& text)
{
    for (const auto& p : text.Skipped) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1: the stock definition on line %2 was skipped: %3."),
                            {path, std::to_string(p.Line), p.Reason}));
    }
}

void LoadStockFile(TProgramState& state)
{
    state.StockList.clear();
    state.StockIndex = 0;
    const std::string path = StockFileToRead(state);
    if (auto text = ReadStockFile(path, *state.Files)) {
        ReportSkippedStocks(state.Ui, path, *text);
        state.StockList = std::move(text->Stocks);
        if (state.StockList.empty()) {
            state.Ui.ConsoleLine(Fill(Tr("Messages", "%1: no label stock definition; a full-page Letter stock is used."), {path}));
        }
    } else {
        state.Ui.MessageBox(Fill(Tr("Messages", "%1 missing."), {path}), Tr("Messages", "File Error"), MbButtons::Ok);
    }
    // Covers both a file that could not be read and one without a usable definition; front() below
    // needs an entry.
    if (state.StockList.empty()) state.StockList.push_back(FullPageLetterSpec());
    state.ActiveStock = state.StockList.front();
    state.StockFields = FormatStockFields(state.ActiveStock);
}

bool SaveStockFile(TProgramState& state)
{
    const std::string path = StockFileToWrite(state);
    if (path == state.UserStockFile) {
        // The user's data directory may not exist yet; StartDir must.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    }
    if (!ReplaceFile(*state.Files, path, FormatStockText(state.StockList))) {
        state.Ui.MessageBox(Tr("Messages", "Can not open file."), kStockFileName, MbButtons::Ok);
        return false;
    }
    return true;
}

} // namespace tabulon
