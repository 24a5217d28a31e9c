#pragma once
// The first page of a PDF document, painted by poppler through the painter, so its vectors
// stay vectors. EPS pictures become this after Ghostscript turned them into PDF.
#include <memory>

#include <QByteArray>
#include <QSizeF>

#include "qt/picture/qt_picture.h"

namespace tabulon {

struct PdfModule;

class PdfPagePicture final : public VectorPicture {
public:
    // Nothing when the document cannot be read or has no page, or poppler is not there.
    static std::shared_ptr<const PdfPagePicture> FromPdf(const QByteArray& pdf);
    ~PdfPagePicture() override;
    PdfPagePicture(const PdfPagePicture&) = delete;
    PdfPagePicture& operator=(const PdfPagePicture&) = delete;

    // The page's size in points, at 96 pixels per inch.
    TBitmapHeader NaturalSize() const override;

protected:
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    PdfPagePicture(const PdfModule& module, void* page, QSizeF points);
    const PdfModule& module_;
    void* page_;
    QSizeF points_;
};

} // namespace tabulon
