/*
 * Prints the requested pages, copy after copy, on a Printer. The size and range checks come before
 * BeginJob, so those results leave no open job behind; from then on a failed printer call goes
 * through Failed, which abandons the job. One record index runs from page to page through
 * ComposePageFrom and is reset for each copy.
 */
#include "core/print/print_job.h"

#include "core/base/rounding.h"
#include "core/picture/image_library_link.h"
#include "core/print/page_composition.h"
#include "core/print/page_count.h"
#include "core/print/printer.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

// Also used when BeginJob itself returns false, so AbortJob can be called on a printer whose job
// never started.
TPrintResult Failed(Printer& printer, int64_t printed)
{
    printer.AbortJob();
    return {PrintOutcome::PrinterFailed, printed, printer.ErrorText()};
}

} // namespace

RealRect PrintPageRect(const TProgramState& state, const PrinterDeviceMetrics& m,
                       const TPrintRequest& request)
{
    const double offsetX = state.PrintOffsetX, offsetY = state.PrintOffsetY;
    // Without known margins the offset is taken as equal on both sides: 4800 printable pixels with
    // an offset of 150 give a page from -150 to 4950, 5100 wide.
    RealRect page{-offsetX, -offsetY, m.horzRes + offsetX, m.vertRes + offsetY};
    if (m.KnowsMargins()) {
        // The device's margins need not be equal: the page is its real size from where the
        // printable area starts.
        page.x2 = -offsetX + RoundToInt32(m.logPixelsX * state.PageWidth);
        page.y2 = -offsetY + RoundToInt32(m.logPixelsY * state.PageHeight);
    }
    const double dx = request.OffsetXMm / 25.4 * m.logPixelsX;
    const double dy = request.OffsetYMm / 25.4 * m.logPixelsY;
    return {page.x1 + dx, page.y1 + dy, page.x2 + dx, page.y2 + dy};
}

TPrintResult RunPrintJob(TProgramState& state, RecordSource& records, Printer& printer,
                         const TPrintRequest& request, const PrintProgress& progress)
{
    TLabelDocument& d = state.Document;
    d.PageCount = CountPages(state, records, state.StartLabel);

    const PrinterDeviceMetrics metrics = printer.Metrics();
    if (metrics.horzRes <= 0 || metrics.vertRes <= 0) return {PrintOutcome::NoPageSize, 0, {}};
    const int32_t first = request.FromPage.value_or(1);
    const int32_t last = request.ToPage.value_or(d.PageCount);
    if (first < 1 || last < first || request.Copies < 1) return {PrintOutcome::EmptyRange, 0, {}};

    if (!printer.BeginJob("Tabulon")) return Failed(printer, 0);
    // A picture on every label is decoded once for the job.
    PictureJob pictures(state.Pictures);
    // Must come before PrintPageRect, which reads the offsets set here and the page size that may
    // be exchanged here.
    ApplyPrinterMetrics(state, metrics);
    const RealRect page = PrintPageRect(state, metrics, request);
    TComposeOptions options;
    options.StartLabel = state.StartLabel;

    // Every copy starts at the same record; finding it may mean reading the records.
    const int32_t startBefore = RecordBeforePage(state, records, first, state.StartLabel);
    // Pages 2 to 4 in 3 copies make 9. The product is formed in 64 bits so that it cannot
    // overflow.
    const int64_t total = (int64_t(last) - first + 1) * request.Copies;
    int64_t printed = 0;
    for (int32_t copy = 1; copy <= request.Copies; ++copy) {
        int32_t n = startBefore;
        // The loop leaves at the last page before raising p, so even the largest page number does
        // not overflow.
        for (int32_t p = first;; ++p) {
            if (request.Cancelled && request.Cancelled()) {
                // Cancelling ends the job normally instead of aborting it, which keeps the pages
                // already printed.
                if (!printer.EndJob()) return Failed(printer, printed);
                return {PrintOutcome::Cancelled, printed, {}};
            }
            Surface* surface = printer.BeginPage();
            if (!surface) return Failed(printer, printed);
            ComposePageFrom(state, records, *surface, page, p, options, n);
            if (!printer.EndPage()) return Failed(printer, printed);
            ++printed;
            if (progress) progress(printed, total);
            if (p == last) break;
        }
    }
    if (!printer.EndJob()) return Failed(printer, printed);
    return {PrintOutcome::Printed, printed, {}};
}

} // namespace tabulon
