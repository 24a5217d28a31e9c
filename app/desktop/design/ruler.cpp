#include "app/desktop/design/ruler.h"

#include <QPainter>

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
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (picture_.size() != size) picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        QtSurface surface(picture_);
        if (kind_ == Kind::Corner) {
            controller_.PaintCorner(surface, size.width(), size.height());
        } else {
            controller_.PaintRuler(surface, kind_ == Kind::Horizontal, size.width(), size.height());
        }
    }
    update();
}

void TRuler::resizeEvent(QResizeEvent*) { Refresh(); }

void TRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace tabulon::desktop
