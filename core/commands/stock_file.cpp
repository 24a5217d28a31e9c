#include "core/commands/stock_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/file_system.h"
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

std::optional<TStockText> ReadStockFile(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return ParseStockText(bytes);
}

void ReportSkippedStocks(UiServices& ui, const std::string& path, const TStockText& text)
{
    for (const auto& p : text.Skipped) {
        ui.ConsoleLine(path + ": the stock definition on line " + std::to_string(p.Line) +
                       " was skipped: " + p.Reason + ".");
    }
}

void LoadStockFile(TProgramState& state)
{
    state.StockList.clear();
    state.StockIndex = 0;
    const std::string path = StockFilePath(state.StartDir);
    if (auto text = ReadStockFile(path)) {
        ReportSkippedStocks(state.Ui, path, *text);
        state.StockList = std::move(text->Stocks);
        if (state.StockList.empty()) {
            state.Ui.ConsoleLine(path +
                                 ": no label stock definition; a full-page Letter stock is used.");
        }
    } else {
        state.Ui.MessageBox(path + " missing.", "File Error", MbButtons::Ok);
    }
    if (state.StockList.empty()) state.StockList.push_back(FullPageLetterSpec());
    state.ActiveStock = state.StockList.front();
    state.StockFields = FormatStockFields(state.ActiveStock);
}

bool SaveStockFile(TProgramState& state)
{
    if (!ReplaceFile(*state.Files, StockFilePath(state.StartDir), FormatStockText(state.StockList))) {
        state.Ui.MessageBox("Can not open file.", kStockFileName, MbButtons::Ok);
        return false;
    }
    return true;
}

} // namespace tabulon
