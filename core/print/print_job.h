#pragma once
// A print job, what the Print command runs once its dialogs are answered: every copy runs
// through the whole page range before the next copy starts (collated), each page composed
// without outlines onto the printer's surface.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/base/rect.h"
#include "core/print/printer_metrics.h"

namespace tabulon {

class Printer;
class RecordSource;
struct TProgramState;

struct TPrintRequest {
    // The page range; without one, from page 1 to the last page.
    std::optional<int32_t> FromPage;
    std::optional<int32_t> ToPage;
    int32_t Copies = 1;
    // Moves every page by this much (millimetres, across and down) on the sheet, for a
    // printer that feeds its sheets a little off.
    double OffsetXMm = 0;
    double OffsetYMm = 0;
    // Asked before each page; true ends the job after the pages already printed.
    std::function<bool()> Cancelled;
};

enum class PrintOutcome {
    Printed,
    // The printer reports no printable pixels, so there is no page to draw on.
    NoPageSize,
    // Nothing to print: the range holds no page, or no copy was asked for.
    EmptyRange,
    // The printer failed; the job was abandoned.
    PrinterFailed,
    // The user stopped the job; the pages printed before were completed.
    Cancelled,
};

struct TPrintResult {
    PrintOutcome Outcome = PrintOutcome::Printed;
    int64_t PagesPrinted = 0;
    std::string Error;  // the printer's explanation when it failed
};

// Called after each page with the pages printed so far and the pages the job prints.
using PrintProgress = std::function<void(int64_t printed, int64_t total)>;

// The document's PageCount is counted afresh (from the start label) and the printer's
// metrics applied (orientation check, offsets, ratios) before the first page; the page
// rectangle is the whole physical page around the printable area.
TPrintResult RunPrintJob(TProgramState& state, RecordSource& records, Printer& printer,
                         const TPrintRequest& request, const PrintProgress& progress = {});

// The whole physical page in device pixels around the printable area the device draws in,
// moved by the request's offset.
RealRect PrintPageRect(const TProgramState& state, const PrinterDeviceMetrics& metrics,
                       const TPrintRequest& request);

} // namespace tabulon
