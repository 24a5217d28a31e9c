#pragma once
// A print job, what the Print command runs once its dialogs are answered: the pages chosen,
// in their order, for every copy (collated: each copy the whole range before the next;
// uncollated: each page as many times as there are copies), each page composed without
// outlines onto the printer's surface.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/rect.h"
#include "core/print/printer_metrics.h"

namespace tabulon {

class Printer;
class RecordSource;
struct TProgramState;

// Pages by their number: all, or only the odd or the even ones of those chosen.
enum class PageParity { All, Odd, Even };

// Pages First .. Last of a page set such as "1,3,5-7".
struct TPageSpan {
    int32_t First = 1;
    int32_t Last = 1;
    friend bool operator==(const TPageSpan&, const TPageSpan&) = default;
};

// A printer's offset in millimetres, across and down: how far its sheets feed off, kept per
// printer and put into each request.
struct TPrinterOffset {
    double AcrossMm = 0;
    double DownMm = 0;
};

struct TPrintRequest {
    // The page range; without one, from page 1 to the last page.
    std::optional<int32_t> FromPage;
    std::optional<int32_t> ToPage;
    int32_t Copies = 1;
    // The field (0-based) that gives each record's copies, -1 for none: what the print
    // dialog is offered and what it chose. The job itself prints the records it is given.
    int16_t CopiesField = -1;
    // Moves every page by this much (millimetres, across and down) on the sheet, for a
    // printer that feeds its sheets a little off.
    double OffsetXMm = 0;
    double OffsetYMm = 0;
    // The pages the labels fill, when the caller counted them already (each count reads the
    // records); unset, the job counts them.
    std::optional<int32_t> PageCount;
    // Asked before each page; true abandons the job, so none of its pages reach the printer.
    std::function<bool()> Cancelled;
    // A page set: when it holds spans, they are the pages instead of FromPage .. ToPage, each
    // page once, in rising order; pages past the last are left out.
    std::vector<TPageSpan> Spans;
    PageParity Parity = PageParity::All;
    // Last page first.
    bool Reverse = false;
    bool Collate = true;
};

enum class PrintOutcome {
    Printed,
    // The printer reports no printable pixels, so there is no page to draw on.
    NoPageSize,
    // Nothing to print: the range holds no page, or no copy was asked for.
    EmptyRange,
    // The printer failed; the job was abandoned.
    PrinterFailed,
    // The user stopped the job; it was abandoned, so nothing reached the printer.
    Cancelled,
};

struct TPrintResult {
    PrintOutcome Outcome = PrintOutcome::Printed;
    int64_t PagesPrinted = 0;  // pages finished before the job ended
    std::string Error;  // the printer's explanation when it failed
};

// Called after each page with the pages printed so far and the pages the job prints.
using PrintProgress = std::function<void(int64_t printed, int64_t total)>;

// The document's PageCount is the request's, else counted afresh (from the start label), and the printer's
// metrics applied (orientation check, offsets, ratios) before the first page; the page
// rectangle is the whole physical page around the printable area.
TPrintResult RunPrintJob(TProgramState& state, RecordSource& records, Printer& printer,
                         const TPrintRequest& request, const PrintProgress& progress = {});

// The pages one copy prints, in the order they print: the range or the page set, within
// 1 .. pageCount, of the parity asked for, reversed when asked.
std::vector<int32_t> PagesOfACopy(const TPrintRequest& request, int32_t pageCount);

// The whole physical page in device pixels around the printable area the device draws in,
// moved by the request's offset.
RealRect PrintPageRect(const TProgramState& state, const PrinterDeviceMetrics& metrics,
                       const TPrintRequest& request);

} // namespace tabulon
