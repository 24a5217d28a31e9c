#pragma once
// The desktop program's printing: one QPrinter kept for the run (so Print Setup's printer
// and paper carry over to the next print), the print dialog with its page range and copies,
// the start-label dialog, a progress dialog whose Cancel abandons the job between pages, and
// each printer's offset kept in the user's settings.
#include <functional>
#include <memory>

#include <QPrinter>
#include <QPointer>
#include <QProgressDialog>

#include "core/print/print_command.h"

class QWidget;

namespace tabulon {
class Printer;
struct TProgramState;
}

namespace tabulon::desktop {

// Kept per printer name in the user's settings; 0, 0 for a printer not seen before.
TPrinterOffset LoadPrinterOffset(const QString& printerName);
void SavePrinterOffset(const QString& printerName, const TPrinterOffset& offset);

class TPrintService : public TPrintCommandHost {
public:
    TPrintService(TProgramState& state, QWidget* dialogParent);
    ~TPrintService() override;

    QPrinter& Printer() { return printer_; }

    // Whether the preview is open; the frame tells.
    std::function<bool()> IsPreviewOpen;
    // The dialogs, replaceable by tests. The print dialog gets the printer and the pages
    // there are, and on OK sets the request's pages, their order and the copies.
    std::function<bool(QPrinter&, TPrintRequest&, int32_t pageCount)> PrintDialog;
    std::function<bool(QPrinter&)> SetupDialog;
    std::function<bool(TStartLabelForm&)> StartLabelDialog;

    // File > Print, File > Print Setup, File > Print Alignment Page, File > Printer Offset.
    void Print();
    void PrintSetup();
    void PrintAlignmentPage();
    void EditOffset();
    // The offset dialog, replaceable by tests: true for OK with the offset written.
    std::function<bool(TPrinterOffset&, const QString& printerName)> OffsetDialog;

    // TPrintCommandHost
    bool PreviewOpen() const override;
    bool AskStartLabel(TStartLabelForm& form) override;
    bool AskPrintJob(TPrintRequest& request, int32_t pageCount) override;
    tabulon::Printer& ChosenPrinter() override;
    void Progress(int64_t printed, int64_t total) override;

private:
    // The chosen printer's paper becomes the page, and its device metrics are applied.
    void ReadPageSize();

    TProgramState& state_;
    QPointer<QWidget> parent_;
    QPrinter printer_;
    std::unique_ptr<tabulon::Printer> chosen_;
    std::unique_ptr<QProgressDialog> progress_;
};

} // namespace tabulon::desktop
