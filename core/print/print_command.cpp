#include "core/print/print_command.h"

#include <algorithm>

#include "core/print/page_count.h"
#include "core/program/program_state.h"

namespace tabulon {

void ClampPageRange(TPrintRequest& request, int32_t pageCount)
{
    const int32_t last = std::max(pageCount, 1);
    if (request.FromPage) request.FromPage = std::clamp(*request.FromPage, 1, last);
    if (request.ToPage) request.ToPage = std::clamp(*request.ToPage, request.FromPage.value_or(1), last);
}

TPrintCommandResult PrintLabelsCommand(TProgramState& state, RecordSource& records, TPrintCommandHost& host)
{
    if (!host.PreviewOpen()) {
        state.Ui.MessageBox("The Print Preview window must be active to print", "Warning", MbButtons::Ok);
        return {PrintCommandOutcome::NoPreview, {}};
    }
    if (!host.AskStartLabel(state.Dialogs.StartLabelForm)) return {};
    state.StartLabel = StartLabelFromForm(state.Dialogs.StartLabelForm, state.ActiveStock);
    state.NoteChange(kChangedStartLabel);

    TLabelDocument& d = state.Document;
    d.PageCount = CountPages(state, records, state.StartLabel);
    TPrintRequest request;
    if (!host.AskPrintJob(request, d.PageCount)) return {};
    ClampPageRange(request, d.PageCount);
    request.PageCount = d.PageCount;

    const TPrintResult job = RunPrintJob(state, records, host.ChosenPrinter(), request,
                                         [&](int64_t printed, int64_t total) { host.Progress(printed, total); });
    switch (job.Outcome) {
    case PrintOutcome::Printed:
        return {PrintCommandOutcome::Printed, job};
    case PrintOutcome::Cancelled:
        return {PrintCommandOutcome::Cancelled, job};
    case PrintOutcome::PrinterFailed:
        state.Ui.MessageBox("The labels could not be printed: " + job.Error, "Tabulon", MbButtons::Ok,
                            MbIcon::Stop);
        break;
    case PrintOutcome::NoPageSize:
        state.Ui.MessageBox("The printer reports no printable page.", "Tabulon", MbButtons::Ok, MbIcon::Stop);
        break;
    case PrintOutcome::EmptyRange:
        break;
    }
    return {PrintCommandOutcome::Failed, job};
}

} // namespace tabulon
