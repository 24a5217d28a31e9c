#include "core/print/print_job.h"

#include <algorithm>
#include <map>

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

bool OfParity(int32_t page, PageParity parity)
{
    switch (parity) {
    case PageParity::Odd:
        return page % 2 == 1;
    case PageParity::Even:
        return page % 2 == 0;
    case PageParity::All:
        break;
    }
    return true;
}

// The record before each page's first label. Pages printed one after the other continue
// from where the page before ended; any other page is found afresh, which with the filter on
// means reading the records, so what was found is kept for the next copy.
class PageStarts {
public:
    PageStarts(const TProgramState& state, RecordSource& records) : state_(state), records_(records) {}

    int32_t Before(int32_t page)
    {
        const auto known = starts_.find(page);
        if (known != starts_.end()) return known->second;
        const int32_t n = RecordBeforePage(state_, records_, page, state_.StartLabel);
        starts_.emplace(page, n);
        return n;
    }
    // After page was composed, n is the record of its last label: where the next one starts.
    void Ended(int32_t page, int32_t n) { starts_.emplace(page + 1, n); }

private:
    const TProgramState& state_;
    RecordSource& records_;
    std::map<int32_t, int32_t> starts_;
};

} // namespace

std::vector<int32_t> PagesOfACopy(const TPrintRequest& request, int32_t pageCount)
{
    std::vector<TPageSpan> spans = request.Spans;
    if (spans.empty()) {
        spans.push_back({request.FromPage.value_or(1), request.ToPage.value_or(pageCount)});
    }
    std::vector<int32_t> pages;
    for (const TPageSpan& span : spans) {
        const int32_t last = request.Spans.empty() ? span.Last : std::min(span.Last, pageCount);
        for (int32_t p = std::max(span.First, 1); p <= last; ++p) {
            if (OfParity(p, request.Parity)) pages.push_back(p);
            if (p == INT32_MAX) break;
        }
    }
    if (!request.Spans.empty()) {
        std::sort(pages.begin(), pages.end());
        pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    }
    if (request.Reverse) std::reverse(pages.begin(), pages.end());
    return pages;
}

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
    d.PageCount = request.PageCount ? *request.PageCount : CountPages(state, records, state.StartLabel);

    const PrinterDeviceMetrics metrics = printer.Metrics();
    if (metrics.horzRes <= 0 || metrics.vertRes <= 0) return {PrintOutcome::NoPageSize, 0, {}};
    const int32_t first = request.FromPage.value_or(1);
    const int32_t last = request.ToPage.value_or(d.PageCount);
    if (request.Spans.empty() && (first < 1 || last < first)) return {PrintOutcome::EmptyRange, 0, {}};
    const std::vector<int32_t> pages = PagesOfACopy(request, d.PageCount);
    if (pages.empty() || request.Copies < 1) return {PrintOutcome::EmptyRange, 0, {}};

    if (!printer.BeginJob("Tabulon")) return Failed(printer, 0);
    // A picture on every label is decoded once for the job.
    PictureJob pictures(state.Pictures);
    ApplyPrinterMetrics(state, metrics);
    const RealRect page = PrintPageRect(state, metrics, request);
    TComposeOptions options;
    options.StartLabel = state.StartLabel;

    PageStarts starts(state, records);
    const int64_t total = int64_t(pages.size()) * request.Copies;
    // Collated, the copies go round the pages; uncollated, each page is repeated in place.
    const int32_t rounds = request.Collate ? request.Copies : 1;
    const int32_t repeats = request.Collate ? 1 : request.Copies;
    int64_t printed = 0;
    for (int32_t round = 0; round < rounds; ++round) {
        for (const int32_t p : pages) {
            for (int32_t repeat = 0; repeat < repeats; ++repeat) {
                if (request.Cancelled && request.Cancelled()) {
                    // Ending the job would send the pages so far; the user wanted none.
                    printer.AbortJob();
                    return {PrintOutcome::Cancelled, printed, {}};
                }
                Surface* surface = printer.BeginPage();
                if (!surface) return Failed(printer, printed);
                int32_t n = starts.Before(p);
                ComposePageFrom(state, records, *surface, page, p, options, n);
                starts.Ended(p, n);
                if (!printer.EndPage()) return Failed(printer, printed);
                ++printed;
                if (progress) progress(printed, total);
            }
        }
    }
    if (!printer.EndJob()) return Failed(printer, printed);
    return {PrintOutcome::Printed, printed, {}};
}

} // namespace tabulon
