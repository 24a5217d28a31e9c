/*
 * Binds the design controller to its Qt widgets: the canvas, rulers and scroll bars pass input to
 * it, and after a change the window redraws the pictures, offers the clipboard and tells the
 * frame. AfterChange is that common path for scrolling, canvas edits, resizing and the commands
 * the controller accepts. Geometry comes from the controller too: LayOut gives it the window's
 * size and then reads back the child boxes. Clipboard data runs both ways, and comparing the bytes
 * with the controller's own keeps the two directions from feeding each other.
 */
#include "app/desktop/design/design_win.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "app/desktop/design/canvas.h"
#include "app/desktop/design/ruler.h"
#include "core/design/clipboard_bytes.h"
#include "core/design/design_commands.h"
#include "core/base/translation.h"
#include "core/shell/canvas_menu.h"

namespace tabulon::desktop {

namespace {

// A box without width or height hides its widget; a later layout with room shows it again.
void Place(QWidget* w, const TChildBox& b)
{
    w->setGeometry(b.x, b.y, b.width, b.height);
    w->setVisible(b.width > 0 && b.height > 0);
}

} // namespace

TLBdesignWin::TLBdesignWin(TProgramState& state, QWidget* parent)
    : QWidget(parent), state_(state), controller_(state)
{
    setObjectName(QStringLiteral("TLBdesignWin"));
    // Without tracking, Qt delivers moves only while a button is held, and mouseMoveEvent would
    // miss plain hovering.
    setMouseTracking(true);
    corner_ = new TRuler(controller_, TRuler::Kind::Corner, this);
    hRuler_ = new TRuler(controller_, TRuler::Kind::Horizontal, this);
    vRuler_ = new TRuler(controller_, TRuler::Kind::Vertical, this);
    canvas_ = new TCanvas(controller_, this);
    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        bar->setRange(0, 100);
        bar->setPageStep(10);
        // Both bars share this handler; comparing the captured bar with hScroll_ picks the axis.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int position) {
            if (syncing_) return;
            controller_.Scroll(bar == hScroll_, position);
            AfterChange();
        });
    }
    controller_.SetScreenMapping([this](IntPoint p) {
        const QPoint g = canvas_->mapToGlobal(QPoint(p.x, p.y));
        return IntPoint{g.x(), g.y()};
    });
    connect(canvas_, &TCanvas::Changed, this, [this] { AfterChange(); });
    connect(canvas_, &TCanvas::MouseMoved, this, [this](QPoint p) {
        hRuler_->MoveMarker(p);
        vRuler_->MoveMarker(p);
    });
    MakeCanvasMenu();
    // Objects another copy of the program cut or copied become the buffer, so Paste offers
    // them as it does the window's own.
    TakeClipboard();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (TakeClipboard()) AfterChange();
    });
    connect(canvas_, &TCanvas::MenuRequested, this, [this](QPoint at) { canvasMenu_->popup(at); });
}

// Each action carries its command number as data, so its enabled state can be worked out afresh
// whenever the menu opens. Separators carry no number and are skipped there.
void TLBdesignWin::MakeCanvasMenu()
{
    canvasMenu_ = new QMenu(this);
    canvasMenu_->setObjectName(QStringLiteral("CanvasMenu"));
    for (const TMenuItem& item : CanvasMenuItems()) {
        if (item.IsSeparator()) {
            canvasMenu_->addSeparator();
            continue;
        }
        QAction* action = canvasMenu_->addAction(QString::fromStdString(Tr("Menus", item.Text)));
        const int command = item.Command;
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command] { emit CommandRequested(command); });
    }
    connect(canvasMenu_, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : canvasMenu_->actions()) {
            if (!a->isSeparator()) a->setEnabled(controller_.IsCommandEnabled(a->data().toInt()));
        }
    });
}

TLBdesignWin::~TLBdesignWin() = default;

// Resize has to come first, so that the boxes read from ChildLayout belong to the new size.
void TLBdesignWin::LayOut()
{
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    controller_.Resize(width(), height(), scroll, scroll);
    const TDesignChildLayout& l = controller_.ChildLayout();
    Place(corner_, l.Corner);
    Place(hRuler_, l.HRuler);
    Place(vRuler_, l.VRuler);
    // The canvas's box holds its one-pixel border, which the window draws: the canvas's own
    // pixels start inside it, two from the rulers' edge, where the rulers' ticks count them.
    const TChildBox& c = l.Canvas;
    // A box 200 by 100 at 20, 20 gives a canvas 198 by 98 at 21, 21. A box one pixel wide gives
    // width 0 instead of -1, and Place then hides the canvas.
    Place(canvas_, {c.x + 1, c.y + 1, std::max(0, c.width - 2), std::max(0, c.height - 2)});
    Place(hScroll_, l.HScroll);
    Place(vScroll_, l.VScroll);
}

void TLBdesignWin::resizeEvent(QResizeEvent*)
{
    LayOut();
    AfterChange();
}

void TLBdesignWin::paintEvent(QPaintEvent*)
{
    const TChildBox& c = controller_.ChildLayout().Canvas;
    if (c.width <= 0 || c.height <= 0) return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    // The outline reaches one pixel past the width and height given to drawRect, so a box 200 wide
    // is passed as 199 and its right edge falls on the box's last pixel.
    painter.drawRect(QRect(c.x, c.y, c.width - 1, c.height - 1));
}

void TLBdesignWin::mouseMoveEvent(QMouseEvent* e)
{
    controller_.WindowMouseMove({int32_t(e->position().x()), int32_t(e->position().y())});
    emit StateChanged();
}

// Callers need not say what changed, as each ruler checks whether its picture still holds. The
// signal goes last, so the frame hears of the change after the pictures and the clipboard have
// been dealt with.
void TLBdesignWin::AfterChange()
{
    canvas_->Refresh();
    corner_->Refresh();
    hRuler_->Refresh();
    vRuler_->Refresh();
    OfferClipboard();
    emit StateChanged();
}

void TLBdesignWin::Invalidate()
{
    controller_.Context().RequestRepaint();
    AfterChange();
}

void TLBdesignWin::LayoutChanged()
{
    // Painted when the canvas is next shown: a hidden design window draws nothing.
    controller_.LayoutChangedElsewhere();
    canvas_->update();
    for (TRuler* ruler : {corner_, hRuler_, vRuler_}) ruler->Refresh();
}

void TLBdesignWin::OfferClipboard()
{
    if (!controller_.TakeClipboardChange()) return;
    const std::vector<uint8_t> bytes = controller_.ClipboardBytes();
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kClipboardMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    // The clipboard takes ownership of data. The dataChanged that follows leads back to
    // TakeClipboard, which finds the controller's own bytes and returns false, so no second round
    // starts.
    QApplication::clipboard()->setMimeData(data);
}

// False covers three cases: no data of this format, bytes equal to the buffer, and bytes that
// ReceiveClipboard turns down.
bool TLBdesignWin::TakeClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kClipboardMimeType);
    if (!data || !data->hasFormat(type)) return false;
    const QByteArray bytes = data->data(type);
    const std::span<const uint8_t> received(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    // What this window put there is its buffer already.
    const std::vector<uint8_t> own = controller_.ClipboardBytes();
    if (std::equal(received.begin(), received.end(), own.begin(), own.end())) return false;
    return controller_.ReceiveClipboard(received);
}

bool TLBdesignWin::RunCommand(int id)
{
    // Objects another copy of the program put on the system clipboard can be pasted here.
    if (id == cmPaste) TakeClipboard();
    if (!controller_.Command(id)) return false;
    AfterChange();
    // Emitted after the refresh, so the window has finished with its children before a receiver
    // acts on the request.
    if (controller_.CloseRequested()) emit CloseRequested();
    return true;
}

} // namespace tabulon::desktop
