/*
 * Passes mouse, wheel and key input to the design controller and shows the image it paints.
 * EnsurePicture makes the image and its surface as a pair and attaches the surface to the
 * controller. Once the controller has taken an event, AfterEvent updates the cursor, runs a
 * requested repaint and emits Changed; paintEvent later copies the exposed part to the screen. The
 * controller is given a raw pointer, so the surface is detached before it is destroyed.
 */
#include "app/desktop/design/canvas.h"

#include <QCursor>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/desktop/design/cursors.h"
#include "app/desktop/design/picture_ratio.h"
#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "qt/surface/qt_surface.h"

namespace tabulon::desktop {

namespace {

// Positions are in logical pixels with the fraction cut off: 10.7 becomes 10.
IntPoint Point(const QMouseEvent* e) { return {int32_t(e->position().x()), int32_t(e->position().y())}; }

uint32_t Modifiers(const QInputEvent* e)
{
    uint32_t m = design::kModNone;
    if (e->modifiers() & Qt::ShiftModifier) m |= design::kModShift;
    if (e->modifiers() & Qt::ControlModifier) m |= design::kModControl;
    return m;
}

// Other keys become kKeyNone and still go to the controller, whose answer decides whether the base
// class gets them.
int KeyOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: return design::kKeyLeft;
    case Qt::Key_Right: return design::kKeyRight;
    case Qt::Key_Up: return design::kKeyUp;
    case Qt::Key_Down: return design::kKeyDown;
    default: return design::kKeyNone;
    }
}

} // namespace

TCanvas::TCanvas(TDesignController& controller, QWidget* parent) : QWidget(parent), controller_(controller)
{
    setObjectName(QStringLiteral("Tcanvas"));
    // Without tracking, moves would arrive only while a button is held, and the cursor and the
    // rulers' markers would not follow the pointer.
    setMouseTracking(true);
    // paintEvent covers the whole exposed area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

TCanvas::~TCanvas()
{
    // The members are still alive here; surface_ is destroyed only after this body has run.
    controller_.AttachCanvas(nullptr, 0, 0);
}

void TCanvas::EnsurePicture()
{
    const qreal ratio = PictureRatio(*this);
    // At least 1 by 1, since an image of size zero is null and cannot be painted on.
    const QSize logical = size().expandedTo(QSize(1, 1));
    // Compared in logical pixels, rounded: a width of 101 at ratio 1.5 makes an image 152 wide,
    // which reads back as 101.33 and so as 101.
    if (surface_ && picture_.devicePixelRatio() == ratio && picture_.deviceIndependentSize().toSize() == logical) {
        return;
    }
    // A new picture for the new size; the controller paints it before it is shown.
    controller_.AttachCanvas(nullptr, 0, 0);
    // The surface was made on picture_, so it goes before the image is replaced.
    surface_.reset();
    picture_ = QImage(logical * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::white);
    surface_ = std::make_unique<QtSurface>(picture_);
    controller_.AttachCanvas(surface_.get(), logical.width(), logical.height());
}

void TCanvas::resizeEvent(QResizeEvent*)
{
    EnsurePicture();
    Refresh();
}

void TCanvas::Refresh()
{
    const QSize logical = picture_.deviceIndependentSize().toSize();
    // Without a request the image is only shown again, which keeps what the tools have drawn
    // straight into it.
    if (surface_ && controller_.TakeRepaintRequest()) controller_.Paint(*surface_, logical.width(), logical.height());
    update();
}

void TCanvas::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another scale.
    EnsurePicture();
    const QSize logical = picture_.deviceIndependentSize().toSize();
    // A repaint still pending, as after a new picture, is done before the copy below.
    if (surface_ && controller_.TakeRepaintRequest()) controller_.Paint(*surface_, logical.width(), logical.height());
    const qreal ratio = picture_.devicePixelRatio();
    const QRectF target(event->rect());
    // The source rectangle counts image pixels: at ratio 2, a target at 10,20 of size 30 by 40
    // reads from 20,40 a size of 60 by 80.
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio, target.height() * ratio);
    QPainter painter(this);
    painter.drawImage(target, picture_, source);
}

void TCanvas::AfterEvent(QPoint at)
{
    setCursor(CursorFor(controller_.CursorAt({at.x(), at.y()})));
    Refresh();
    emit Changed();
}

void TCanvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    controller_.MousePress(Point(e), Modifiers(e));
    AfterEvent(e->position().toPoint());
}

void TCanvas::mouseMoveEvent(QMouseEvent* e)
{
    controller_.MouseMove(Point(e), Modifiers(e));
    AfterEvent(e->position().toPoint());
    emit MouseMoved(QPoint(Point(e).x, Point(e).y));
}

void TCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    controller_.MouseRelease(Point(e), Modifiers(e));
    AfterEvent(e->position().toPoint());
}

void TCanvas::keyPressEvent(QKeyEvent* e)
{
    if (!controller_.KeyPress(KeyOf(e), Modifiers(e))) {
        QWidget::keyPressEvent(e);
        return;
    }
    // A key event carries no position, so the cursor shape is chosen for where the pointer is now.
    AfterEvent(mapFromGlobal(QCursor::pos()));
}

void TCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt's base class would turn the double click into a press; the tools take it as its
    // own gesture.
    if (e->button() != Qt::LeftButton) return;
    controller_.MouseDoubleClick(Point(e), Modifiers(e));
    AfterEvent(e->position().toPoint());
}

void TCanvas::wheelEvent(QWheelEvent* e)
{
    // Ctrl and the wheel zoom about the pointer; the wheel alone is the window's.
    if (!(e->modifiers() & Qt::ControlModifier)) {
        // An ignored event goes on to the parent widget, which can then scroll.
        e->ignore();
        return;
    }
    const QPoint at = e->position().toPoint();
    controller_.WheelZoom({at.x(), at.y()}, e->angleDelta().y());
    AfterEvent(at);
}

void TCanvas::contextMenuEvent(QContextMenuEvent* e) { emit MenuRequested(e->globalPos()); }

} // namespace tabulon::desktop
