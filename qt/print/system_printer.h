#pragma once
// The system's printers (CUPS queues) through QPrinter: the page's printable area and
// resolution as the driver reports them, one page of the job per page printed. Copies are
// the job's own business (collated or not, page by page), so the printer's copy count stays
// 1 and the queue does not multiply them again. The pages go to a spool file of the job's
// own, which reaches the queue (or, for a printer that writes a PDF file, replaces that
// file) only when the job ends well: an abandoned job leaves nothing behind.
#include <memory>
#include <string>
#include <vector>

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>

#include "core/print/paper_size.h"
#include "core/print/printer.h"
#include "qt/surface/qt_surface.h"

namespace tabulon {

// The queues the system offers, by name, and the default one (empty when there is none).
std::vector<std::string> SystemPrinterNames();
std::string DefaultSystemPrinterName();

// The printer's paper in inches, as its orientation turns it.
PageSizeInches PrinterPaper(const QPrinter& printer);
// Chooses paper of that size for the printer, portrait.
void SetPrinterPaper(QPrinter& printer, const PageSizeInches& paper);
// A roll's label page: exactly that size (a custom page size, never a near standard one),
// upright as given.
void SetPrinterLabelPage(QPrinter& printer, const PageSizeInches& page);

class SystemPrinter : public Printer {
public:
    // printer stays the caller's: the desktop program keeps one for the run.
    explicit SystemPrinter(QPrinter& printer);
    ~SystemPrinter() override;

    PrinterDeviceMetrics Metrics() const override;
    bool BeginJob(std::string_view documentName) override;
    Surface* BeginPage() override;
    bool EndPage() override;
    bool EndJob() override;
    void AbortJob() override;
    std::string ErrorText() const override { return error_; }

private:
    bool Fail(const std::string& why);
    // Points the printer at a new spool file; false, with the system's reason, when none
    // could be made.
    bool StartSpool(std::string& reason);
    // Gives the printer its own output back and lets the spool file go.
    void EndSpool();
    // The finished spool file to where the printer sends its pages.
    bool Deliver();
    // "<file>: the file cannot be written (<reason>)." for the file the pages went to.
    std::string CannotWrite(const std::string& reason) const;
    // Whether the disk refuses the spool file more bytes; why then goes to why.
    bool SpoolFailed(std::string& why) const;

    QPrinter& printer_;
    std::unique_ptr<QTemporaryFile> spool_;
    QString output_;  // the printer's own output file name, empty for a queue
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtSurface> surface_;
    bool pageStarted_ = false;
    bool firstPage_ = true;
    std::string error_;
};

} // namespace tabulon
