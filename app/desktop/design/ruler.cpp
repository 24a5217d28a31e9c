/*
 * Keeps a ruler or the corner box as a finished picture, which paintEvent merely copies to the
 * screen. Refresh rebuilds that picture when needed, and MoveMarker has the controller draw into
 * the existing one. Both then call update, since changing the image alone does not repaint the
 * widget.
 */
#include "app/desktop/design/ruler.h"

#include <QPainter>

#include "app/desktop/design/picture_ratio.h"
#include "core/design/design_controller.h"
#include "qt/surface/qt_surface.h"

namespace tabulon::desktop {

TRuler::TRuler(TDesignController& controller, Kind kind, QWidget* parent)
    : QWidget(parent), controller_(controller), kind_(kind)
{
    setObjectName(kind == Kind::Horizontal ? QStringLiteral("HRuler")
                  : kind == Kind::Vertical ? QStringLiteral("VRuler")
                                           : QStringLiteral("Corner"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRuler::Refresh()
{
    // An empty widget still gets a 1 by 1 picture, because a zero-size QImage is null and cannot
    // be painted on.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    const qreal ratio = PictureRatio(*this);
    // Size and ratio both count: 300 by 20 at ratio 2 needs 600 by 40 device pixels.
    const bool fresh = picture_.deviceIndependentSize().toSize() != size || picture_.devicePixelRatio() != ratio;
    if (!fresh && kind_ != Kind::Corner && controller_.RulerIsCurrent(Horizontal(), size.width(), size.height())) {
        return;
    }
    if (fresh) {
        picture_ = QImage(size * ratio, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
    }
    picture_.fill(Qt::white);
    {
        QtSurface surface(picture_);
        if (kind_ == Kind::Corner) {
            controller_.PaintCorner(surface, size.width(), size.height());
        } else {
            controller_.PaintRuler(surface, Horizontal(), size.width(), size.height());
        }
    }
    update();
}

void TRuler::MoveMarker(QPoint canvasPoint)
{
    if (kind_ == Kind::Corner || picture_.isNull()) return;
    {
        QtSurface surface(picture_);
        const QSize size = picture_.deviceIndependentSize().toSize();
        // The last argument is the ruler's thickness: its height when horizontal, its width when
        // vertical.
        controller_.MoveRulerMarker(surface, Horizontal(), {canvasPoint.x(), canvasPoint.y()},
                                    Horizontal() ? size.height() : size.width());
    }
    update();
}

void TRuler::resizeEvent(QResizeEvent*) { Refresh(); }

void TRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture_);
}

} // namespace tabulon::desktop
