#include "qt/print/system_printer.h"

#include <cerrno>
#include <filesystem>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinterInfo>

#include "core/base/system_reason.h"
#include "qt/print/cups_queue.h"
#include "qt/print/spool_file_check.h"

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

void SetPrinterLabelPage(QPrinter& printer, const PageSizeInches& page)
{
    // As wide as the roll and as long as one label, never turned: a label printer feeds its
    // roll the one way.
    const QPageSize size(QSizeF(page.width, page.height), QPageSize::Inch, QStringLiteral("Label"),
                         QPageSize::ExactMatch);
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

bool SystemPrinter::StartSpool(std::string& reason)
{
    output_ = printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
    // Beside the file it replaces, so that the rename is atomic; a queue's in the temporary
    // directory.
    const QString pattern = output_.isEmpty()
                                ? QDir::tempPath() + QStringLiteral("/tabulon-job-XXXXXX.pdf")
                                : output_ + QStringLiteral(".XXXXXX");
    spool_ = std::make_unique<QTemporaryFile>(pattern);
    errno = 0;
    if (!spool_->open()) {
        // The system's words in the user's language, as the other messages give them; Qt's
        // own are English.
        reason = errno != 0 ? SystemReason(errno) : spool_->errorString().toStdString();
        spool_.reset();
        return false;
    }
    spool_->close();
    // Through the engine, so that the printer stays what it is (a queue stays a queue) and
    // only its pages go elsewhere.
    printer_.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, spool_->fileName());
    return true;
}

void SystemPrinter::EndSpool()
{
    if (!spool_) return;
    printer_.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, output_);
    spool_.reset();
}

bool SystemPrinter::Deliver()
{
    const QString spool = spool_->fileName();
    if (output_.isEmpty()) {
        std::string why;
        const bool sent = SendToQueue(printer_, spool, printer_.docName(), why);
        EndSpool();
        return sent || Fail(why);
    }
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(spool).toStdString(), QFile::encodeName(output_).toStdString(), ec);
    if (!ec) spool_->setAutoRemove(false);
    EndSpool();
    if (ec) return Fail(CannotWrite(ec.message()));
    return true;
}

std::string SystemPrinter::CannotWrite(const std::string& reason) const
{
    // The user's own file when the pages go to one, else the spool file in the temporary
    // directory, which is what the disk refused.
    const QString file = output_.isEmpty() && spool_ ? spool_->fileName() : output_;
    return WithReason(file.toStdString() + ": the file cannot be written.", reason);
}

bool SystemPrinter::SpoolFailed(std::string& why) const
{
    if (!spool_) return false;
    const std::string reason = WhyFileCannotGrow(spool_->fileName());
    if (reason.empty()) return false;
    why = CannotWrite(reason);
    return true;
}

bool SystemPrinter::BeginJob(std::string_view documentName)
{
    AbortJob();
    error_.clear();
    printer_.setDocName(QString::fromUtf8(documentName.data(), qsizetype(documentName.size())));
    printer_.setCreator(QStringLiteral("Tabulon"));
    printer_.setCopyCount(1);
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
    const std::string cannotPrint = "the printer \"" + printer_.printerName().toStdString() + "\" cannot print.";
    if (toFile && printer_.outputFileName().isEmpty()) return Fail(cannotPrint);
    std::string reason;
    if (!StartSpool(reason)) {
        // The file the pages were to go to, or the queue's spool file, cannot be made.
        return Fail(toFile ? CannotWrite(reason) : WithReason(cannotPrint, reason));
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        EndSpool();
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
        // A page is refused when the engine's file could not be written; the disk says why.
        std::string why;
        Fail(SpoolFailed(why) ? why : "the printer \"" + printer_.printerName().toStdString() + "\" refused a page.");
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
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended || printer_.printerState() == QPrinter::Error) {
        std::string why;
        if (!SpoolFailed(why)) why = "the printer \"" + printer_.printerName().toStdString() + "\" failed.";
        EndSpool();
        return Fail(why);
    }
    // The engine says nothing of a last flush that did not fit: a job whose file has no end
    // is no job printed.
    if (!PdfFileIsComplete(spool_->fileName())) {
        std::string why;
        if (!SpoolFailed(why)) why = CannotWrite({});
        EndSpool();
        return Fail(why);
    }
    return Deliver();
}

void SystemPrinter::AbortJob()
{
    surface_.reset();
    if (painter_ && painter_->isActive()) {
        // Where the platform's engine can drop a job this does; Qt's CUPS and PDF engines
        // cannot, and ending the painter completes the spool file, which is then let go.
        printer_.abort();
        painter_->end();
    }
    painter_.reset();
    pageStarted_ = false;
    EndSpool();
}

} // namespace tabulon
