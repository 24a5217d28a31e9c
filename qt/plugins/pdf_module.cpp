// The first page of a PDF document, read and painted by poppler, in a module of its own:
// poppler and the libraries it brings are loaded when the first PDF page is read
// (qt/picture/pdf_module.h), not at every start of the program.
#include <memory>

#include <QByteArray>
#include <QPainter>
#include <poppler-qt6.h>

namespace {

struct Page {
    std::unique_ptr<Poppler::Document> document;
    std::unique_ptr<Poppler::Page> page;
};

} // namespace

#define TABULON_EXPORT extern "C" __attribute__((visibility("default")))

// Null when the document cannot be read, is locked or has no page of a size.
TABULON_EXPORT void* tabulon_pdf_open(const char* data, long long size, double* widthPoints,
                                      double* heightPoints)
{
    auto page = std::make_unique<Page>();
    page->document = Poppler::Document::loadFromData(QByteArray(data, qsizetype(size)));
    if (!page->document || page->document->isLocked() || page->document->numPages() < 1) return nullptr;
    page->document->setRenderBackend(Poppler::Document::QPainterBackend);
    page->document->setRenderHint(Poppler::Document::Antialiasing, true);
    page->page = page->document->page(0);
    if (!page->page) return nullptr;
    const QSizeF points = page->page->pageSizeF();
    if (!(points.width() > 0 && points.height() > 0)) return nullptr;
    *widthPoints = points.width();
    *heightPoints = points.height();
    return page.release();
}

// One point of the page is one unit of the painter's window.
TABULON_EXPORT void tabulon_pdf_paint(const void* page, QPainter* painter)
{
    static_cast<const Page*>(page)->page->renderToPainter(painter, 72.0, 72.0);
}

TABULON_EXPORT void tabulon_pdf_close(void* page) { delete static_cast<Page*>(page); }
