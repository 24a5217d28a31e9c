#pragma once
// File > Print and Print Setup as logic: the checks and questions in their order, the page
// range kept within the pages there are, and the job. What only a window or the platform can
// do (the dialogs, the printer) is asked of a host.
#include <cstdint>

#include "core/print/print_job.h"
#include "core/stock/start_label.h"

namespace tabulon {

class Printer;
class RecordSource;
struct TProgramState;

class TPrintCommandHost {
public:
    virtual ~TPrintCommandHost() = default;

    virtual bool PreviewOpen() const = 0;
    // "Label Setup Window" on the form; true for OK (the form passed its range check).
    virtual bool AskStartLabel(TStartLabelForm& form) = 0;
    // The print dialog: the printer, the page range (the pages there are: 1 .. pageCount)
    // and the copies. On OK the request holds what was chosen and the chosen printer's paper
    // is the page (PageWidth, PageHeight).
    virtual bool AskPrintJob(TPrintRequest& request, int32_t pageCount) = 0;
    // The printer the dialog chose, valid until the next dialog.
    virtual Printer& ChosenPrinter() = 0;
    // Reports the pages printed so far; the host may show progress and offer to cancel.
    virtual void Progress(int64_t printed, int64_t total) {}
};

enum class PrintCommandOutcome { NoPreview, Cancelled, Printed, Failed };

struct TPrintCommandResult {
    PrintCommandOutcome Outcome = PrintCommandOutcome::Cancelled;
    TPrintResult Job;
};

// Print: refused without the preview ("The Print Preview window must be active to print"),
// then the start label, the page count, the print dialog and the job. A range beyond the
// last page is brought within 1 .. PageCount. A failed job is reported with the printer's
// explanation.
TPrintCommandResult PrintLabelsCommand(TProgramState& state, RecordSource& records, TPrintCommandHost& host);

// The page range the dialog gave, brought within 1 .. pageCount (from <= to); nothing
// where the dialog gave none.
void ClampPageRange(TPrintRequest& request, int32_t pageCount);

} // namespace tabulon
