/*
 * Lists the system's printers, reads and sets the paper of a QPrinter, and runs print jobs on one
 * that it borrows. BeginJob starts a painter on the printer, and that painter carries every page
 * until EndJob ends it or AbortJob abandons it. BeginPage hands out the same surface each time and
 * asks for a new sheet only after the first page. EndPage just checks that a page was begun.
 */
#include "qt/print/system_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace tabulon {

std::vector<std::string> SystemPrinterNames()
{
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    return names;
}

std::string DefaultSystemPrinterName()
{
    return QPrinterInfo::defaultPrinterName().toStdString();
}

PageSizeInches PrinterPaper(const QPrinter& printer)
{
    const QRectF full = printer.pageLayout().fullRect(QPageLayout::Inch);
    return {full.width(), full.height()};
}

void SetPrinterPaper(QPrinter& printer, const PageSizeInches& paper)
{
    // A fuzzy match lets a size that is slightly off, as after rounding, settle on the standard
    // size it nearly equals.
    const QPageSize size(QSizeF(paper.width, paper.height), QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(size);
}

SystemPrinter::SystemPrinter(QPrinter& printer) : printer_(printer) {}

SystemPrinter::~SystemPrinter() { AbortJob(); }

PrinterDeviceMetrics SystemPrinter::Metrics() const
{
    const int dpi = printer_.resolution();
    const QPageLayout layout = printer_.pageLayout();
    const QRect paint = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    // The last two values are the printable area's offset from the paper's edge: a left margin of
    // a quarter inch at 600 dpi gives 150.
    return {paint.width(), paint.height(), dpi, dpi, paint.left() - full.left(), paint.top() - full.top()};
}

bool SystemPrinter::Fail(const std::string& why)
{
    error_ = why;
    return false;
}

bool SystemPrinter::BeginJob(std::string_view documentName)
{
    AbortJob();
    error_.clear();
    printer_.setDocName(QString::fromUtf8(documentName.data(), qsizetype(documentName.size())));
    printer_.setCreator(QStringLiteral("Tabulon"));
    printer_.setCopyCount(1);
    printer_.setCollateCopies(false);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        // Without a painter, a later BeginPage returns null and EndJob reports that no job was
        // begun.
        painter_.reset();
        return Fail("the printer \"" + printer_.printerName().toStdString() + "\" cannot print.");
    }
    surface_ = std::make_unique<QtSurface>(*painter_);
    firstPage_ = true;
    return true;
}

Surface* SystemPrinter::BeginPage()
{
    if (!painter_) return nullptr;
    // Beginning the painter started the first page.
    if (!firstPage_ && !printer_.newPage()) {
        Fail("the printer \"" + printer_.printerName().toStdString() + "\" refused a page.");
        return nullptr;
    }
    firstPage_ = false;
    pageStarted_ = true;
    return surface_.get();
}

bool SystemPrinter::EndPage()
{
    if (!pageStarted_) return Fail("no page was begun.");
    pageStarted_ = false;
    return true;
}

bool SystemPrinter::EndJob()
{
    if (!painter_) return Fail("no print job was begun.");
    surface_.reset();
    // The surface draws through the painter, so it goes first. The printer's state is read after
    // the end, so that an error raised while finishing the job counts too.
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended || printer_.printerState() == QPrinter::Error) {
        return Fail("the printer \"" + printer_.printerName().toStdString() + "\" failed.");
    }
    return true;
}

void SystemPrinter::AbortJob()
{
    surface_.reset();
    if (painter_ && painter_->isActive()) {
        // The abort comes before the end, since ending the painter alone would complete the job.
        // After EndJob there is no painter, and the printer is left alone.
        printer_.abort();
        painter_->end();
    }
    painter_.reset();
    pageStarted_ = false;
}

} // namespace tabulon
