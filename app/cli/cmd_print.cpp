// tabulon print LAYOUT.LOF -o OUT.pdf [options]: the layout's records as labels on pages of
// the chosen stock, written to a PDF file.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

#include "app/cli/cli.h"
#include "app/cli/cli_pictures.h"
#include "app/cli/page_job.h"
#include "core/print/page_count.h"
#include "core/print/print_job.h"
#include "qt/print/pdf_printer.h"

namespace tabulon::cli {

namespace {

// "page P of N" over itself on a terminal, at most ten times a second; nothing when stderr
// goes to a file or a pipe.
class ProgressLine {
public:
    ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine()
    {
        if (drawn_) std::fputc('\n', stderr);
    }

    void operator()(int64_t printed, int64_t total)
    {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        if (printed != total && drawn_ && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        drawn_ = true;
        std::fprintf(stderr, "\rtabulon: page %lld of %lld", static_cast<long long>(printed),
                     static_cast<long long>(total));
        std::fflush(stderr);
    }

private:
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point last_;
};

} // namespace

int RunPrint(const Args& args)
{
    const auto options = ParsePageJobOptions(args, PageCommand::Print);
    if (!options) return 2;
    PageJob job;
    if (const int status = OpenPageJob(*options, job)) return status;
    TProgramState& state = job.state;
    // Clip art through the image library; each unreadable picture is named once.
    CliPictures pictures(state);

    TPrintRequest request;
    request.FromPage = options->fromPage;
    request.ToPage = options->toPage;
    request.Copies = options->copies;
    // A page past the last would come out blank.
    if (options->fromPage || options->toPage) {
        const int32_t pages = CountPages(state, *job.records, state.StartLabel);
        for (const auto& [name, page] : {std::pair{"--from ", options->fromPage}, std::pair{"--to ", options->toPage}}) {
            if (page && *page > pages) {
                return UsageError(name + std::to_string(*page) + ": the labels fill " +
                                  std::to_string(pages) + " pages");
            }
        }
    }

    PdfPrinter printer(options->output, state.PageWidth, state.PageHeight);
    TPrintResult result;
    {
        ProgressLine progress;
        result = RunPrintJob(state, *job.records, printer, request, std::ref(progress));
    }
    switch (result.Outcome) {
    case PrintOutcome::Printed:
        return 0;
    case PrintOutcome::PrinterFailed:
        std::fprintf(stderr, "tabulon: %s\n", result.Error.c_str());
        return 1;
    case PrintOutcome::NoPageSize:
    case PrintOutcome::EmptyRange:
        break;
    }
    return UsageError("nothing to print");
}

} // namespace tabulon::cli
