/*
 * Runs the Print command from its first check to the closing message, asking the host for the
 * dialogs and the printer. The order matters: the start label decides the page count, the count
 * bounds the print dialog's range, and a changed copies field makes both the label records and the
 * count stale.
 */
#include "core/print/print_command.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/base/translation.h"
#include "core/print/label_records.h"
#include "core/print/page_count.h"
#include "core/program/program_state.h"

namespace tabulon {

// FromPage is clamped first because it is the lower bound for ToPage: with 5 pages, 8 to 3 becomes
// 5 to 5, and 2 to 9 becomes 2 to 5.
void ClampPageRange(TPrintRequest& request, int32_t pageCount)
{
    // At least 1, since std::clamp needs a lower bound no greater than the upper.
    const int32_t last = std::max(pageCount, 1);
    if (request.FromPage) request.FromPage = std::clamp(*request.FromPage, 1, last);
    if (request.ToPage) request.ToPage = std::clamp(*request.ToPage, request.FromPage.value_or(1), last);
}

TPrintCommandResult PrintLabelsCommand(TProgramState& state, RecordSource& records, TPrintCommandHost& host)
{
    if (!host.PreviewOpen()) {
        state.Ui.MessageBox(Tr("Messages", "The Print Preview window must be active to print"), Tr("Messages", "Warning"), MbButtons::Ok);
        return {PrintCommandOutcome::NoPreview, {}};
    }
    // An empty result means Cancelled, the outcome's default.
    if (!host.AskStartLabel(state.Dialogs.StartLabelForm)) return {};
    state.StartLabel = StartLabelFromForm(state.Dialogs.StartLabelForm, state.ActiveStock);
    state.NoteChange(kChangedStartLabel);

    TLabelDocument& d = state.Document;
    // Counting and printing both read through this object, so they see the same labels. The
    // optional lets it be built again below.
    std::optional<TLabelRecords> labels(std::in_place, d, records);
    d.PageCount = CountPages(state, labels->Source(), state.StartLabel);
    TPrintRequest request;
    request.CopiesField = d.CopiesField;
    // Cancelling here keeps the new start label and page count.
    if (!host.AskPrintJob(request, d.PageCount)) return {};
    if (request.CopiesField != d.CopiesField) {
        // Other copies make other pages: the preview follows, and the range is kept within
        // the pages there now are.
        d.CopiesField = request.CopiesField;
        state.NoteChange(kChangedCopies);
        // Rebuilt only after the document holds the new field, as it is made from the document.
        labels.emplace(d, records);
        d.PageCount = CountPages(state, labels->Source(), state.StartLabel);
    }
    ClampPageRange(request, d.PageCount);
    request.PageCount = d.PageCount;

    const TPrintResult job = RunPrintJob(state, labels->Source(), host.ChosenPrinter(), request,
                                         [&](int64_t printed, int64_t total) { host.Progress(printed, total); });
    // Cancelled and failed jobs get this warning too, ahead of their own message.
    if (!labels->Skipped().empty() && job.Outcome != PrintOutcome::EmptyRange) {
        state.Ui.MessageBox(Fill(Tr("Messages", "These records got no labels, as their copies field does not hold a whole number "
                                                 "from 0 to %1: %2."),
                                 {std::to_string(kMaxCopiesARecord), SkippedRecordsText(labels->Skipped())}),
                            "Tabulon", MbButtons::Ok, MbIcon::Warning);
    }
    switch (job.Outcome) {
    case PrintOutcome::Printed:
        return {PrintCommandOutcome::Printed, job};
    case PrintOutcome::Cancelled:
        return {PrintCommandOutcome::Cancelled, job};
    case PrintOutcome::PrinterFailed:
        state.Ui.MessageBox(Fill(Tr("Messages", "The labels could not be printed: %1"), {job.Error}), "Tabulon", MbButtons::Ok,
                            MbIcon::Stop);
        break;
    case PrintOutcome::NoPageSize:
        state.Ui.MessageBox(Tr("Messages", "The printer reports no printable page."), "Tabulon", MbButtons::Ok, MbIcon::Stop);
        break;
    // Reached, for example, when only even pages are asked of a single page; it ends as Failed
    // without a message.
    case PrintOutcome::EmptyRange:
        break;
    }
    return {PrintCommandOutcome::Failed, job};
}

} // namespace tabulon
