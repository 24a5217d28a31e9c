// SVG drawings painted by Qt's SVG renderer, in a module of its own: Qt's SVG library is
// loaded when the first SVG or WPG picture is read (qt/picture/svg_picture.h), not at every
// start of the program.
#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>

#define TABULON_EXPORT extern "C" __attribute__((visibility("default")))

// The renderer of the drawing, stretched into what it paints, or null when it reads none;
// its default size.
TABULON_EXPORT void* tabulon_svg_open(const QByteArray* svg, int* width, int* height)
{
    auto* renderer = new QSvgRenderer(*svg);
    if (!renderer->isValid()) {
        delete renderer;
        return nullptr;
    }
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    *width = renderer->defaultSize().width();
    *height = renderer->defaultSize().height();
    return renderer;
}

TABULON_EXPORT void tabulon_svg_paint(void* renderer, QPainter* painter, const QRectF* target)
{
    static_cast<QSvgRenderer*>(renderer)->render(painter, *target);
}

TABULON_EXPORT void tabulon_svg_close(void* renderer) { delete static_cast<QSvgRenderer*>(renderer); }
