#pragma once
// A printer that writes a PDF file: the paper's size, 1200 device pixels an inch, one PDF
// page per page printed, shapes and text kept as vectors and text. Pages go to the file as
// they are finished, so memory does not grow with the page count. The file appears under
// its name only when the job ends well; until then it is a temporary file beside it.
#include <memory>
#include <string>

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "core/base/file_system.h"
#include "core/print/printer.h"
#include "qt/files/replacing_file_device.h"
#include "qt/picture/jpeg_pass_through.h"
#include "qt/surface/qt_surface.h"

namespace tabulon {

class PdfPrinter : public Printer {
public:
    static constexpr int kDpi = 1200;

    // The page is widthInches x heightInches; the file is written through files.
    PdfPrinter(std::string path, double widthInches, double heightInches,
               FileSystem& files = DiskFileSystem());
    ~PdfPrinter() override;

    PrinterDeviceMetrics Metrics() const override;
    bool BeginJob(std::string_view documentName) override;
    Surface* BeginPage() override;
    bool EndPage() override;
    bool EndJob() override;
    void AbortJob() override;
    std::string ErrorText() const override { return error_; }

private:
    bool Fail(const std::string& why);
    std::string FileError() const;

    std::string path_;
    QPageLayout layout_;
    FileSystem& files_;
    std::unique_ptr<ReplacingFileDevice> file_;
    std::unique_ptr<JpegPassThroughDevice> passThrough_;  // between the writer and the file
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtSurface> surface_;
    bool pageStarted_ = false;
    std::string error_;
};

} // namespace tabulon
