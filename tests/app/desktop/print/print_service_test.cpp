#include "support/recording_observer.h"
#include "app/desktop/print/print_service.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/model/view_mapping.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"

namespace tabulon::desktop {
namespace {

int PdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

class PrintService : public ::testing::Test {
protected:
    PrintService()
    {
        fixtures::MakeStrict(ui);
        state.ActiveStock = DefaultLabelSpec();
        ResetPageView(state.Document, 8.5, 11.0);
        service.IsPreviewOpen = [this] { return previewOpen; };
        service.StartLabelDialog = [](TStartLabelForm&) { return true; };
        service.PrintDialog = [this](QPrinter& printer, TPrintRequest& request, int32_t pageCount) {
            pagesOffered = pageCount;
            request.Copies = copies;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
    }

    ScriptedUi ui;
    TProgramState state{ui};
    TPrintService service{state, nullptr};
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    bool previewOpen = true;
    int copies = 1;
    int32_t pagesOffered = -1;
};

TEST_F(PrintService, PrintsThroughTheChosenPrinterWithTheJobsOwnCopies)
{
    copies = 3;
    service.Print();
    EXPECT_EQ(pagesOffered, 1);
    // Three collated copies of the one page, made by the job: the printer's count stays 1.
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_EQ(service.Printer().copyCount(), 1);
    // The printer's paper became the page.
    EXPECT_NEAR(state.PageWidth, 8.27, 0.01);
    EXPECT_NEAR(state.PageHeight, 11.69, 0.01);
}

TEST_F(PrintService, WithoutThePreviewItSaysSoAndPrintsNothing)
{
    previewOpen = false;
    ui.answers = {MbResult::Ok};
    service.Print();
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"The Print Preview window must be active to print"}));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintService, PrinterOffsetsAreKeptPerPrinter)
{
    EXPECT_DOUBLE_EQ(LoadPrinterOffset(QStringLiteral("Office")).AcrossMm, 0);
    SavePrinterOffset(QStringLiteral("Office"), {1.5, -2});
    const TPrinterOffset o = LoadPrinterOffset(QStringLiteral("Office"));
    EXPECT_DOUBLE_EQ(o.AcrossMm, 1.5);
    EXPECT_DOUBLE_EQ(o.DownMm, -2);
    EXPECT_DOUBLE_EQ(LoadPrinterOffset(QStringLiteral("Other")).DownMm, 0);
}

TEST_F(PrintService, PrintSetupResetsThePageViewToThePaperAtOnce)
{
    fixtures::RecordingObserver views(state);
    service.SetupDialog = [](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Legal));
        return true;
    };
    service.PrintSetup();
    EXPECT_TRUE(views.changes & kChangedPaper);
    EXPECT_DOUBLE_EQ(state.PageHeight, 14.0);
    // The page extent follows: 14 inches are 14,000 world units.
    EXPECT_NEAR(state.Document.PageExtent.Y2 - state.Document.PageExtent.Y1, 14000, 1);
}

TEST_F(PrintService, TheAlignmentPagePrintsOnePage)
{
    service.PrintAlignmentPage();
    EXPECT_EQ(PdfPages(pdf), 1);
}

} // namespace
} // namespace tabulon::desktop

namespace tabulon::desktop {
namespace {

TEST_F(PrintService, TheOffsetDialogKeepsTheChosenPrintersOffset)
{
    service.OffsetDialog = [](TPrinterOffset& offset, const QString&) {
        EXPECT_DOUBLE_EQ(offset.AcrossMm, 0);
        offset = {2.5, -1};
        return true;
    };
    service.EditOffset();
    const TPrinterOffset kept = LoadPrinterOffset(service.Printer().printerName());
    EXPECT_DOUBLE_EQ(kept.AcrossMm, 2.5);
    EXPECT_DOUBLE_EQ(kept.DownMm, -1);
}

} // namespace
} // namespace tabulon::desktop
