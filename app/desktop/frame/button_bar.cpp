/*
 * Draws a column of picture buttons and turns mouse clicks into commands. ShowButtonSet() builds
 * buttons_ from the records of a set; DrawFace() draws one button into the image picture_, and
 * paintEvent() merely copies that image to the widget. A press sets tracked_, moves raise or lower
 * that button, and the release hands it to lastPressed_, the button the next press raises. Both
 * are indexes into buttons_, or -1 for none, so they are reset whenever the set changes.
 */
#include "app/desktop/frame/button_bar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include "app/desktop/artwork/artwork.h"
#include "core/shell/button_tips.h"

namespace tabulon::desktop {

namespace {
constexpr int kBorder = 1;  // the bar's thin border; only its right column shows

IntPoint ToPoint(const QPoint& p) { return {p.x(), p.y()}; }
} // namespace

TButtonBar::TButtonBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OWLButtonBar"));
    // Qt no longer clears the background, so paintEvent() must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and the hints for a hovering
    // pointer would stop.
    setMouseTracking(true);
    upFrame_ = BarBitmap(kBitmapRaisedFrame);
    downFrame_ = BarBitmap(kBitmapPressedFrame);
    pattern_ = BarBitmap(kBitmapDisabledPattern);
    // A missing frame picture falls back to 32 by 32. The geometry has to be complete before
    // sizeHint() and ButtonBarWidth() use it below.
    geometry_.FrameWidth = upFrame_.isNull() ? 32 : upFrame_.width();
    geometry_.FrameHeight = upFrame_.isNull() ? 32 : upFrame_.height();
    geometry_.BorderWidth = kBorder;
    geometry_.GroupGap = QFontMetrics(QApplication::font()).height() / 2;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    resize(sizeHint());
    // An image of height 0 would be null and could not be painted on, so it has at least one row.
    picture_ = QImage(ButtonBarWidth(geometry_), std::max(1, height()), QImage::Format_RGB32);
    DrawAll();
}

// One more column than the picture, for the border. The width is fixed by the size policy, while
// the height of 100 is just a starting wish.
QSize TButtonBar::sizeHint() const { return {ButtonBarWidth(geometry_) + kBorder, 100}; }

void TButtonBar::ShowButtonSet(int set)
{
    // Asking for the current set again keeps its pressed and disabled states.
    if (set == set_) return;
    set_ = set;
    buttons_.clear();
    lastPressed_ = -1;
    tracked_ = -1;
    const auto records = ButtonSet(set);
    const auto rects = ButtonRects(records, geometry_);
    // records and rects run in parallel: entry i of one belongs to entry i of the other.
    for (size_t i = 0; i < records.size(); ++i) {
        Button b;
        b.record = records[i];
        b.glyph = BarBitmap(records[i].Bitmap);
        b.rect = rects[i];
        b.down = records[i].Flags & kButtonStartsDown;
        b.enabled = !(records[i].Flags & kButtonStartsDisabled);
        buttons_.push_back(std::move(b));
    }
    DrawAll();
    update();
}

// Returns the first button with the command, or -1, which the callers treat as a command that is
// not in this set.
int TButtonBar::Find(int command) const
{
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].record.Command == command) return int(i);
    }
    return -1;
}

void TButtonBar::SetCommandEnabled(int command, bool enabled)
{
    const int i = Find(command);
    if (i < 0 || buttons_[i].enabled == enabled) return;
    buttons_[i].enabled = enabled;
    // A button cannot stay down while disabled, since ShowDown() refuses disabled ones too.
    if (!enabled) buttons_[i].down = false;
    DrawFace(i, buttons_[i].down);
}

// Puts a button down or up from the program's side, without posting its command. The earlier
// pressed button is raised first, so the latched one takes its place. A disabled button is
// remembered in lastPressed_ but not drawn down, and momentary buttons are left alone because they
// do not stay down.
void TButtonBar::SetCommandLatched(int command, bool latched)
{
    const int i = Find(command);
    if (i < 0 || buttons_[i].record.Momentary()) return;
    if (latched) {
        if (lastPressed_ >= 0 && lastPressed_ != i) ShowRaised(lastPressed_);
        lastPressed_ = i;
        if (buttons_[i].enabled && !buttons_[i].down) {
            buttons_[i].down = true;
            DrawFace(i, true);
        }
    } else if (buttons_[i].down) {
        ShowRaised(i);
    }
}

QRect TButtonBar::ButtonRect(int index) const
{
    const IntRect& r = buttons_.at(size_t(index)).rect;
    // The right and bottom edges of the IntRect lie outside it, while QRect built from two points
    // includes both. A button from 0 to 32 becomes 0 to 31, still 32 pixels wide.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

int TButtonBar::CommandOf(int index) const { return buttons_.at(size_t(index)).record.Command; }

bool TButtonBar::IsDown(int command) const
{
    const int i = Find(command);
    return i >= 0 && buttons_[i].down;
}

bool TButtonBar::IsEnabled(int command) const
{
    const int i = Find(command);
    return i >= 0 && buttons_[i].enabled;
}

QString TButtonBar::ToolTipOf(int index) const
{
    return QString::fromStdString(ButtonToolTip(set_, CommandOf(index)));
}

bool TButtonBar::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int hit = At(help->pos());
    const QString tip = hit < 0 ? QString() : ToolTipOf(hit);
    // Covers both a pointer between buttons and a button without a tip; an old tip is taken away
    // in either case.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Shown while the pointer stays on that button.
        QToolTip::showText(help->globalPos(), tip, this, ButtonRect(hit));
    }
    return true;
}

int TButtonBar::At(const QPoint& p) const
{
    std::vector<IntRect> rects;
    rects.reserve(buttons_.size());
    for (const Button& b : buttons_) rects.push_back(b.rect);
    return ButtonAt(rects, ToPoint(p));
}

bool TButtonBar::Inside(int index, const QPoint& p) const
{
    return RectContains(buttons_[size_t(index)].rect, ToPoint(p));
}

void TButtonBar::DrawAll()
{
    // The face colour goes down first, since a new image has undefined pixels and the buttons do
    // not cover all of it.
    picture_.fill(BarFace());
    for (size_t i = 0; i < buttons_.size(); ++i) DrawFace(int(i), buttons_[i].down);
}

// Draws into picture_ and asks for a repaint of that button's area. The state to show is passed
// in, so callers set the down flag themselves.
void TButtonBar::DrawFace(int index, bool pressed)
{
    const Button& b = buttons_[size_t(index)];
    const QImage& frame = pressed ? downFrame_ : upFrame_;
    // The picture sits one pixel further right and down when pressed, which makes the button seem
    // to sink.
    const int offset = pressed ? 3 : 2;
    {
        QPainter p(&picture_);
        p.drawImage(QPoint(b.rect.left, b.rect.top), frame);
        if (b.enabled) p.drawImage(QPoint(b.rect.left + offset, b.rect.top + offset), b.glyph);
    }
    if (!b.enabled && !pattern_.isNull()) {
        // Destination AND (pattern OR source), the pattern anchored at the bar's origin:
        // dark parts of the picture show as the checkerboard over the face, white parts leave
        // the face as it is.
        const int x0 = b.rect.left + offset, y0 = b.rect.top + offset;
        for (int gy = 0; gy < b.glyph.height(); ++gy) {
            const int y = y0 + gy;
            // scanLine() does no clipping, and a short window can cut buttons off, so rows and
            // columns outside the image are skipped.
            if (y < 0 || y >= picture_.height()) continue;
            auto* dst = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            // Reading the rows as QRgb requires 32 bits per pixel in the glyph and the pattern;
            // picture_ is made that way.
            const auto* src = reinterpret_cast<const QRgb*>(b.glyph.constScanLine(gy));
            const auto* pat = reinterpret_cast<const QRgb*>(pattern_.constScanLine(y % pattern_.height()));
            for (int gx = 0; gx < b.glyph.width(); ++gx) {
                const int x = x0 + gx;
                if (x < 0 || x >= picture_.width()) continue;
                // With a face of C0C0C0, a white pattern pixel leaves C0C0C0 whatever the glyph
                // holds. Under a black pattern pixel, a black glyph pixel gives 000000 and a white
                // one again C0C0C0. The top byte is set because Format_RGB32 expects it to be FF.
                dst[x] = 0xFF000000u | (dst[x] & (pat[x % pattern_.width()] | src[gx]));
            }
        }
    }
    update(ButtonRect(index));
}

void TButtonBar::ShowDown(int index)
{
    Button& b = buttons_[size_t(index)];
    // Moves arrive in a stream, so a button already down is not drawn again.
    if (b.down || !b.enabled) return;
    b.down = true;
    DrawFace(index, true);
}

void TButtonBar::ShowUp(int index)
{
    Button& b = buttons_[size_t(index)];
    if (!b.down) return;
    b.down = false;
    DrawFace(index, false);
}

// Unlike ShowUp(), this redraws even if the flag already says raised.
void TButtonBar::ShowRaised(int index)
{
    buttons_[size_t(index)].down = false;
    DrawFace(index, false);
}

void TButtonBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const int hit = At(event->position().toPoint());
    if (hit < 0) return;
    // The button left down by the last click comes up as soon as another press begins. Pressing
    // the same one again raises it and then lowers it.
    if (lastPressed_ >= 0) ShowRaised(lastPressed_);
    tracked_ = hit;
    buttons_[size_t(hit)].down = false;
    // Qt keeps every mouse event with the pressed widget until the release, as a capture would.
    ShowDown(hit);
}

void TButtonBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int hit = At(p);
    // Command 0 tells the listener that the pointer is on no button.
    emit HintRequested(hit < 0 ? 0 : buttons_[size_t(hit)].record.Command);
    if (tracked_ < 0) return;
    // While the press lasts, the button follows the pointer: up when it leaves, down when it
    // returns. Other buttons passed on the way do not react.
    if (Inside(tracked_, p)) {
        ShowDown(tracked_);
    } else {
        ShowUp(tracked_);
    }
}

void TButtonBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || tracked_ < 0) return;
    const int index = tracked_;
    // The press ends here whether or not the pointer is still on the button, so later moves give
    // hints only.
    tracked_ = -1;
    lastPressed_ = index;
    const Button& b = buttons_[size_t(index)];
    if (Inside(index, event->position().toPoint())) {
        if (b.record.Momentary()) ShowUp(index);
        // The command is copied because the queued call runs after this handler has returned, when
        // ShowButtonSet() may already have replaced buttons_. Queuing lets the receiver do so
        // without pulling the button away from under this method.
        const int command = b.record.Command;
        QMetaObject::invokeMethod(this, [this, command] { emit CommandPosted(command); }, Qt::QueuedConnection);
    } else {
        // A release outside that came without a move out still leaves the button raised.
        ShowUp(index);
    }
}

void TButtonBar::resizeEvent(QResizeEvent*)
{
    // The image is made anew for the new height. Nothing is lost, as DrawAll() rebuilds it from
    // the flags in buttons_.
    picture_ = QImage(ButtonBarWidth(geometry_), std::max(1, height()), QImage::Format_RGB32);
    DrawAll();
}

void TButtonBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), picture_);
    // The border column lies just right of the image and takes the widget's last pixel column.
    p.fillRect(QRect(picture_.width(), 0, kBorder, height()), BarText());
}

} // namespace tabulon::desktop
