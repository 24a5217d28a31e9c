#include "qt/picture/pdf_page_picture.h"

#include <cmath>

#include <QPainter>
#include <poppler-qt6.h>

namespace tabulon {

std::shared_ptr<const PdfPagePicture> PdfPagePicture::FromPdf(const QByteArray& pdf)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document || document->isLocked() || document->numPages() < 1) return nullptr;
    document->setRenderBackend(Poppler::Document::QPainterBackend);
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page) return nullptr;
    const QSizeF points = page->pageSizeF();
    if (!(points.width() > 0 && points.height() > 0)) return nullptr;
    return std::shared_ptr<const PdfPagePicture>(new PdfPagePicture(std::move(document), std::move(page)));
}

PdfPagePicture::PdfPagePicture(std::unique_ptr<Poppler::Document> document,
                               std::unique_ptr<Poppler::Page> page)
    : document_(std::move(document)), page_(std::move(page)), points_(page_->pageSizeF())
{
}

PdfPagePicture::~PdfPagePicture() = default;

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
    page_->renderToPainter(&painter, 72.0, 72.0);
}

} // namespace tabulon
