/*
 * Drives PrintLabelsCommand from the preview check through the start label and print dialogs to
 * the finished job, with a scripted host in place of the windows. FakeHost hands back canned
 * dialog answers and a recording printer, so a test sets the answers first, runs the command once
 * and then reads the outcome, the strict UI's messages and the printer's log. The page count
 * passed to the print dialog is recorded as well, because it is settled before the user's choices
 * and can differ from what the job prints.
 */
#include "core/print/print_command.h"

#include <gtest/gtest.h>

#include "tests/core/print/page_fixture.h"
#include "tests/core/print/recording_printer.h"
#include "support/strict_ui.h"

namespace tabulon::testing_print {
namespace {

// The windows and dialogs of the Print command, answered by the test.
class FakeHost : public TPrintCommandHost {
public:
    bool previewOpen = true;
    bool startLabelOk = true;
    TStartLabelForm startLabel = StartupStartLabelForm();
    bool printOk = true;
    TPrintRequest answer;
    // Stays -1 until the print dialog is asked, which lets a test prove that the command stopped
    // earlier.
    int32_t pageCountAsked = -1;
    RecordingPrinter printer;

    bool PreviewOpen() const override { return previewOpen; }
    bool AskStartLabel(TStartLabelForm& form) override
    {
        // The form is written on acceptance alone, so a cancelled dialog leaves the caller's
        // values as they were.
        if (startLabelOk) form = startLabel;
        return startLabelOk;
    }
    bool AskPrintJob(TPrintRequest& request, int32_t pageCount) override
    {
        pageCountAsked = pageCount;
        if (printOk) request = answer;
        return printOk;
    }
    Printer& ChosenPrinter() override { return printer; }
};

class PrintCommand : public PageFixture {
protected:
    PrintCommand()
    {
        fixtures::MakeStrict(ui);
        MakeRecords(65);
    }
    FakeHost host;
};

TEST_F(PrintCommand, WithoutThePreviewNothingIsAsked)
{
    host.previewOpen = false;
    ui.answers = {MbResult::Ok};
    EXPECT_EQ(PrintLabelsCommand(state, *source, host).Outcome, PrintCommandOutcome::NoPreview);
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"The Print Preview window must be active to print"}));
    EXPECT_EQ(ui.messages.at(0).caption, "Warning");
    EXPECT_EQ(host.pageCountAsked, -1);
}

// Row 2, column 3 on a sheet three labels wide is cell (2 - 1) x 3 + 3 = 6. The five cells before
// it stay free and still count towards the pages. The answer holds no page range, so the whole run
// prints.
TEST_F(PrintCommand, TheStartLabelShapesTheCountAndTheFirstPage)
{
    host.startLabel.AllLabels = 0;
    host.startLabel.SpecificLabel = 1;
    host.startLabel.Row.SetText("2");
    host.startLabel.Column.SetText("3");
    const TPrintCommandResult r = PrintLabelsCommand(state, *source, host);
    EXPECT_EQ(r.Outcome, PrintCommandOutcome::Printed);
    EXPECT_EQ(state.StartLabel, 6);
    // 65 labels from cell 6 on: 70 cells, three pages.
    EXPECT_EQ(host.pageCountAsked, 3);
    EXPECT_EQ(r.Job.PagesPrinted, 3);
    // The form is kept for the next time.
    EXPECT_EQ(state.Dialogs.StartLabelForm.Row.Text(), "2");
}

// Round 0 refuses the start label dialog and round 1 the print dialog. The empty call log shows
// that BeginJob was not reached either way.
TEST_F(PrintCommand, CancelledDialogsPrintNothing)
{
    for (int dialog = 0; dialog < 2; ++dialog) {
        SCOPED_TRACE(dialog);
        FakeHost h;
        h.startLabelOk = dialog != 0;
        h.printOk = dialog != 1;
        EXPECT_EQ(PrintLabelsCommand(state, *source, h).Outcome, PrintCommandOutcome::Cancelled);
        EXPECT_TRUE(h.printer.calls.empty());
    }
}

// The 65 records fill three pages, and the command fits the range to 1..3 before the job starts: 5
// to 9 becomes page 3, an open end runs to page 3, and 0 to 1 becomes page 1. RunPrintJob itself
// answers a FromPage of 0 with EmptyRange.
TEST_F(PrintCommand, ThePageRangeStaysWithinThePages)
{
    const struct {
        std::optional<int32_t> from, to;
        std::vector<std::string> firstLabels;
    } cases[] = {
        {5, 9, {Full(60)}},           // beyond the last page: the last page
        {2, std::nullopt, {Full(30), Full(60)}},
        {0, 1, {Full(0)}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        FakeHost h;
        h.answer.FromPage = cases[i].from;
        h.answer.ToPage = cases[i].to;
        EXPECT_EQ(PrintLabelsCommand(state, *source, h).Outcome, PrintCommandOutcome::Printed);
        EXPECT_EQ(h.printer.FirstLabels(), cases[i].firstLabels);
    }
}

TEST_F(PrintCommand, APrinterFailureIsReported)
{
    // The first page already fails to end; the message must carry the printer's own ErrorText
    // after the colon.
    host.printer.failEndPage = 1;
    ui.answers = {MbResult::Ok};
    EXPECT_EQ(PrintLabelsCommand(state, *source, host).Outcome, PrintCommandOutcome::Failed);
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"The labels could not be printed: out of paper"}));
}

// The records' one field holds their copies.
class PrintCopiesCommand : public PrintCommand {
protected:
    // Writes one record per string and opens a new source on the file. The layout's record count
    // and byte size have to follow the new rows before the source is built from it, since the
    // fixture had set them up for 65 records.
    void CopiesRecords(const std::vector<std::string>& copies)
    {
        std::vector<std::vector<std::string>> rows;
        for (const auto& c : copies) rows.push_back({c});
        const std::string name = dir / "COPIES.LDB";
        testing_db::WriteBytes(name, testing_db::RecordFileBytes(fields, rows));
        TDbLayout& layout = state.Document.DbLayout;
        layout.RecordCount = int32_t(rows.size());
        layout.FileBytes = layout.RecordCount * layout.RecordLength;
        source = std::make_unique<TRecordFileSource>(layout);
        ASSERT_TRUE(source->Open(name));
    }
};

TEST_F(PrintCopiesCommand, CopiesFromAFieldChosenInTheDialogCountAndPrintTheLabels)
{
    // The labels add up to 2 + 1 + 40 = 43. The "x" gives none and is reported as record 1, as
    // records count from 0; the blank gives none without being reported.
    CopiesRecords({"2", "x", "1", " ", "40"});
    host.answer.CopiesField = 0;
    ui.answers = {MbResult::Ok};
    const TPrintCommandResult r = PrintLabelsCommand(state, *source, host);
    EXPECT_EQ(r.Outcome, PrintCommandOutcome::Printed);
    // The dialog was offered the pages of one label a record; the job printed those of the
    // copies: 43 labels, two pages.
    EXPECT_EQ(host.pageCountAsked, 1);
    EXPECT_EQ(state.Document.CopiesField, 0);
    EXPECT_EQ(state.Document.PageCount, 2);
    EXPECT_EQ(r.Job.PagesPrinted, 2);
    ASSERT_EQ(host.printer.pages.size(), 2u);
    const auto cells = DrawnCells(host.printer.pages[0].log);
    ASSERT_EQ(cells.size(), 30u);
    // Serial numbers count the labels.
    EXPECT_EQ(cells[0].texts, "Label 2 #1");
    EXPECT_EQ(cells[1].texts, "Label 2 #2");
    EXPECT_EQ(cells[2].texts, "Label 1 #3");
    EXPECT_EQ(cells[3].texts, "Label 40 #4");
    EXPECT_EQ(DrawnCells(host.printer.pages[1].log).at(12).texts, "Label 40 #43");
    // One message after the job names the records left out.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "These records got no labels, as their copies field does not hold a whole number "
                              "from 0 to 9999: record 1 (copies \"x\")."}));
}

// With the copies field set beforehand, the dialog is already offered the pages of 31 + 30 = 61
// labels, which is three, where two records at one label each would need one page.
TEST_F(PrintCopiesCommand, AChosenFieldIsOfferedAgainAndCountsFromTheStart)
{
    CopiesRecords({"31", "30"});
    state.Document.CopiesField = 0;
    host.answer.CopiesField = 0;
    const TPrintCommandResult r = PrintLabelsCommand(state, *source, host);
    EXPECT_EQ(r.Outcome, PrintCommandOutcome::Printed);
    EXPECT_EQ(host.pageCountAsked, 3);
    EXPECT_EQ(r.Job.PagesPrinted, 3);
    EXPECT_TRUE(ui.Texts().empty());
}

} // namespace
} // namespace tabulon::testing_print
