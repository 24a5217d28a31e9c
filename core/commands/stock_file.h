#pragma once
// The stock file "LBSPECS.DAT" on disk: read once at start-up from the start-up directory,
// rewritten from the stock list when the user agrees to save it.
#include <optional>
#include <string>

#include "core/base/file_system.h"
#include "core/stock/stock_file_format.h"

namespace tabulon {

struct TProgramState;
class UiServices;

inline constexpr const char* kStockFileName = "LBSPECS.DAT";

// startDir + "LBSPECS.DAT" (a separator is put in when startDir does not end in one).
std::string StockFilePath(const std::string& startDir);

// The stock file LoadStockFile reads: the one in StartDir; when there is none, the user's
// copy, else the installed list (where those are set and exist); else StartDir's, which is
// then reported missing.
std::string StockFileToRead(const TProgramState& state);
// Where SaveStockFile writes: StartDir's stock file when it exists (or no user copy is set),
// else the user's copy, so a list read from the installed place is kept for the user.
std::string StockFileToWrite(const TProgramState& state);

// The definitions of the stock file at path; nothing when it cannot be opened or read.
std::optional<TStockText> ReadStockFile(const std::string& path, FileSystem& files = DiskFileSystem());

// One console line for each definition the reader left out.
void ReportSkippedStocks(UiServices& ui, const std::string& path, const TStockText& text);

// Empties the stock list and fills it from StockFileToRead; entry 0 becomes the
// active stock. A missing file is reported; without any definition the list holds the
// full-page Letter stock alone, so the list is never empty.
void LoadStockFile(TProgramState& state);

// Replaces the stock file StockFileToWrite names with the stock list. The new file is written beside
// the old one and renamed over it, so a failure leaves the old file whole; it is reported
// and the result is false.
bool SaveStockFile(TProgramState& state);

} // namespace tabulon
