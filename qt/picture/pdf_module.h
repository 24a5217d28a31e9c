#pragma once
// poppler, reached through its module (tabulon-pdf.so, qt/modules/loadable_module.h): most
// runs draw no EPS picture.
class QPainter;

namespace tabulon {

struct PdfModule {
    // The first page of the document, or null; its size in points.
    void* (*open)(const char* data, long long size, double* widthPoints, double* heightPoints);
    // Paints the page, one point a unit of the painter's window.
    void (*paint)(const void* page, QPainter* painter);
    void (*close)(void* page);
};

// Null when the module cannot be loaded (said once on Qt's warning channel).
const PdfModule* LoadPdfModule();

} // namespace tabulon
