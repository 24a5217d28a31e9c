// tabulon print LAYOUT.LOF (-o OUT.pdf | --printer NAME) [options]: the layout's records as
// labels on pages of the chosen stock, written to a PDF file or printed on a system printer;
// tabulon printers: the system's printers.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "app/cli/cli.h"
#include "app/cli/cli_pictures.h"
#include "app/cli/page_job.h"
#include "app/cli/standard_output.h"
#include "core/print/page_count.h"
#include "core/print/print_job.h"
#include "qt/print/pdf_printer.h"
#include "qt/print/system_printer.h"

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

// The system printer the options name, or nothing (and the reason on stderr) when there is
// no such queue.
std::unique_ptr<QPrinter> OpenSystemPrinter(const std::string& name)
{
    const std::string queue = name == "default" ? DefaultSystemPrinterName() : name;
    const std::vector<std::string> names = SystemPrinterNames();
    if (queue.empty() || std::find(names.begin(), names.end(), queue) == names.end()) {
        std::fprintf(stderr, "tabulon: %s\n",
                     (name == "default" ? std::string("there is no default printer")
                                        : "there is no printer \"" + name + "\"").c_str());
        std::fprintf(stderr, "tabulon: the printers: tabulon printers\n");
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(QString::fromStdString(queue));
    return printer;
}

int RunPrinters(const Args& args)
{
    if (!args.empty()) return UsageError("printers: unknown argument \"" + args[0] + "\"");
    const std::string def = DefaultSystemPrinterName();
    for (const std::string& name : SystemPrinterNames()) {
        std::printf("%s%s\n", name.c_str(), name == def ? "  (default)" : "");
    }
    return FinishStandardOutput();
}

int RunPrint(const Args& args)
{
    auto options = ParsePageJobOptions(args, PageCommand::Print);
    if (!options) return 2;
    std::unique_ptr<QPrinter> queue;
    if (options->printer) {
        queue = OpenSystemPrinter(*options->printer);
        if (!queue) return 1;
        // The page is the printer's paper unless told otherwise.
        if (options->paperGiven) {
            SetPrinterPaper(*queue, options->paper);
        } else {
            options->paper = PrinterPaper(*queue);
        }
    }
    // -o -: the PDF is made as a file and sent when it is complete.
    StandardOutputFile toStdout;
    std::string output = options->output;
    if (!queue && IsStandardOutput(output)) {
        if (const int status = toStdout.Open("labels.pdf")) return status;
        output = toStdout.Path();
    }
    PageJob job;
    if (const int status = OpenPageJob(*options, job)) return status;
    TProgramState& state = job.state;
    // A roll prints each label on a page of its own size.
    if (queue && IsContinuous(state.ActiveStock)) SetPrinterLabelPage(*queue, {state.PageWidth, state.PageHeight});
    // Clip art through the image library; each unreadable picture is named once.
    CliPictures pictures(state);

    TPrintRequest request;
    request.FromPage = options->fromPage;
    request.ToPage = options->toPage;
    request.Copies = options->copies;
    request.OffsetXMm = options->offsetXMm;
    request.OffsetYMm = options->offsetYMm;
    // A page past the last would come out blank.
    if (options->fromPage || options->toPage) {
        const int32_t pages = CountPages(state, job.labels->Source(), state.StartLabel);
        request.PageCount = pages;
        for (const auto& [name, page] : {std::pair{"--from ", options->fromPage}, std::pair{"--to ", options->toPage}}) {
            if (page && *page > pages) {
                return OptionRefused(name + std::to_string(*page) + ": the labels fill " +
                                     std::to_string(pages) + " pages");
            }
        }
    }

    std::unique_ptr<Printer> printer;
    if (queue) {
        printer = std::make_unique<SystemPrinter>(*queue);
    } else {
        printer = std::make_unique<PdfPrinter>(output, state.PageWidth, state.PageHeight);
    }
    TPrintResult result;
    {
        ProgressLine progress;
        result = RunPrintJob(state, job.labels->Source(), *printer, request, std::ref(progress));
    }
    switch (result.Outcome) {
    case PrintOutcome::Printed:
        return IsStandardOutput(options->output) && !queue ? toStdout.CopyOut() : 0;
    case PrintOutcome::Cancelled:
    case PrintOutcome::PrinterFailed:
        std::fprintf(stderr, "tabulon: %s\n", result.Error.c_str());
        return 1;
    case PrintOutcome::NoPageSize:
    case PrintOutcome::EmptyRange:
        break;
    }
    return OptionRefused("nothing to print");
}

} // namespace tabulon::cli
