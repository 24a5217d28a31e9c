#include "qt/picture/pdf_page_picture.h"

#include <cmath>

#include <QPainter>

#include "qt/picture/pdf_module.h"

namespace tabulon {

std::shared_ptr<const PdfPagePicture> PdfPagePicture::FromPdf(const QByteArray& pdf)
{
    const PdfModule* module = LoadPdfModule();
    if (!module) return nullptr;
    double width = 0, height = 0;
    void* page = module->open(pdf.constData(), pdf.size(), &width, &height);
    if (!page) return nullptr;
    return std::shared_ptr<const PdfPagePicture>(new PdfPagePicture(*module, page, QSizeF(width, height)));
}

PdfPagePicture::PdfPagePicture(const PdfModule& module, void* page, QSizeF points)
    : module_(module), page_(page), points_(points)
{
}

PdfPagePicture::~PdfPagePicture() { module_.close(page_); }

TBitmapHeader PdfPagePicture::NaturalSize() const
{
    return {int32_t(std::lround(points_.width() * 96.0 / 72.0)),
            int32_t(std::lround(points_.height() * 96.0 / 72.0))};
}

void PdfPagePicture::Paint(QPainter& painter, const QRectF& target) const
{
    // Poppler replaces the painter's world transform with its own, so the page is placed
    // by the window and viewport, which it leaves alone: one point of the page is one unit
    // of the window, the window fills target.
    const QTransform world = painter.worldTransform();
    painter.setViewport(world.mapRect(target).toAlignedRect());
    painter.setWindow(QRect(0, 0, int(std::ceil(points_.width())), int(std::ceil(points_.height()))));
    painter.setWorldTransform(QTransform());
    module_.paint(page_, &painter);
}

} // namespace tabulon
