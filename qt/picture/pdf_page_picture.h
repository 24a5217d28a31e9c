#pragma once
// The first page of a PDF document, painted by poppler through the painter, so its vectors
// stay vectors. EPS pictures become this after Ghostscript turned them into PDF.
#include <memory>

#include <QByteArray>
#include <QSizeF>

#include "qt/picture/qt_picture.h"

namespace Poppler {
class Document;
class Page;
} // namespace Poppler

namespace tabulon {

class PdfPagePicture final : public VectorPicture {
public:
    // Nothing when the document cannot be read or has no page.
    static std::shared_ptr<const PdfPagePicture> FromPdf(const QByteArray& pdf);
    ~PdfPagePicture() override;

    // The page's size in points, at 96 pixels per inch.
    TBitmapHeader NaturalSize() const override;

protected:
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    PdfPagePicture(std::unique_ptr<Poppler::Document> document, std::unique_ptr<Poppler::Page> page);
    std::unique_ptr<Poppler::Document> document_;
    std::unique_ptr<Poppler::Page> page_;
    QSizeF points_;
};

} // namespace tabulon
