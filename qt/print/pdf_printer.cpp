/*
 * Paints a job's pages into a PDF through a chain: the surface draws on the painter, the painter
 * on the PDF writer, and the writer's bytes pass through the JPEG device to the replacing file.
 * BeginJob builds the chain as far as the writer, and the first BeginPage adds painter and
 * surface. EndJob and AbortJob take it down from the surface towards the file, because each link
 * uses the next; the one then commits the file, the other cancels it.
 */
#include "qt/print/pdf_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include "core/base/system_reason.h"

namespace tabulon {

namespace {

QPageLayout PageLayoutOf(double widthInches, double heightInches)
{
    const QPageSize size(QSizeF(widthInches, heightInches), QPageSize::Inch, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

PdfPrinter::PdfPrinter(std::string path, double widthInches, double heightInches, FileSystem& files)
    : path_(std::move(path)), layout_(PageLayoutOf(widthInches, heightInches)), files_(files)
{
}

PdfPrinter::~PdfPrinter() { AbortJob(); }

PrinterDeviceMetrics PdfPrinter::Metrics() const
{
    // Paper has no unprintable margin: the printable area is the whole page, which a PDF
    // holds in whole points.
    const QRect page = layout_.fullRectPixels(kDpi);
    // Letter paper, 8.5 x 11 inches, is 612 x 792 points and gives 10200 x 13200 pixels.
    return {page.width(), page.height(), kDpi, kDpi};
}

bool PdfPrinter::Fail(const std::string& why)
{
    error_ = why;
    return false;
}

std::string PdfPrinter::FileError() const
{
    // Takes the reason from file_, so it has to be called before file_ is reset.
    return WithReason(path_ + ": the file cannot be written.", file_ ? file_->ErrorText() : std::string());
}

bool PdfPrinter::BeginJob(std::string_view documentName)
{
    AbortJob();
    error_.clear();
    file_ = std::make_unique<ReplacingFileDevice>(path_, files_);
    // On failure writer_ stays null, which makes BeginPage and EndJob refuse the job.
    if (!file_->Begin()) return Fail(FileError());

    // JPEG pictures go into the PDF as their own data.
    passThrough_ = std::make_unique<JpegPassThroughDevice>(*file_);
    writer_ = std::make_unique<QPdfWriter>(passThrough_.get());
    SetJpegPassThrough(writer_.get(), passThrough_.get());
    writer_->setResolution(kDpi);
    writer_->setTitle(QString::fromUtf8(documentName.data(), qsizetype(documentName.size())));
    writer_->setCreator(QStringLiteral("Tabulon"));
    writer_->setPageLayout(layout_);
    return true;
}

Surface* PdfPrinter::BeginPage()
{
    if (!writer_) return nullptr;
    if (!painter_) {
        // Beginning the painter starts the first page.
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(writer_.get())) {
            Fail(FileError());
            return nullptr;
        }
        surface_ = std::make_unique<QtSurface>(*painter_);
    } else if (!writer_->newPage()) {
        Fail(FileError());
        return nullptr;
    }
    pageStarted_ = true;
    return surface_.get();
}

bool PdfPrinter::EndPage()
{
    if (!pageStarted_) return Fail(path_ + ": no page was begun.");
    pageStarted_ = false;
    // Reports a write failure at the page's end, so a long job need not run on to its commit.
    if (file_->Failed()) return Fail(FileError());
    return true;
}

bool PdfPrinter::EndJob()
{
    if (!writer_) return Fail(path_ + ": no print job was begun.");
    surface_.reset();
    // A job without pages still makes a PDF, of one empty page.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        painter_->begin(writer_.get());
    }
    // Ending the painter writes the rest of the PDF, its trailer included, so it must come before
    // the commit.
    if (painter_->isActive()) painter_->end();
    painter_.reset();
    // The link is undone while writer and device both still exist.
    SetJpegPassThrough(writer_.get(), nullptr);
    writer_.reset();
    passThrough_.reset();
    const bool written = file_->Commit();
    if (!written) error_ = FileError();
    file_.reset();
    return written;
}

// Works at any stage, even with no job open, since each step allows for a missing object; BeginJob
// and the destructor rely on that. error_ is left alone, so the reason for a failure can still be
// read after the abort.
void PdfPrinter::AbortJob()
{
    surface_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    if (writer_) SetJpegPassThrough(writer_.get(), nullptr);
    writer_.reset();
    passThrough_.reset();
    if (file_) file_->Cancel();
    file_.reset();
    pageStarted_ = false;
}

} // namespace tabulon
