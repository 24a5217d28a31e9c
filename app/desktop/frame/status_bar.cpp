/*
 * Paints the status bar by way of an off-screen picture. A change of text, group or width redraws
 * picture_, and paintEvent only copies it below a one-row border. Layout gives the panes their
 * rectangles, at construction and on each resize, from the metrics the constructor measured. Those
 * rectangles are in picture coordinates, so they move down by kBorder when used on the widget.
 */
#include "app/desktop/frame/status_bar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>

#include "app/desktop/artwork/artwork.h"

namespace tabulon::desktop {

namespace {
constexpr int kNotchBitmap = 1463;
constexpr int kBorder = 1;  // the bar's thin border, of which only the top row shows

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OWLStatusBar"));
    // Qt then doesn't erase the background, so paintEvent must cover every exposed pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // 8 points bold at the layout's 96 pixels per inch.
    font_ = QFont(QGuiApplication::font().family());
    font_.setPixelSize(MulDiv(8, 96, 72));
    font_.setBold(true);
    const QFontMetrics fm(font_);
    textHeight_ = fm.height();
    metrics_.TextHeight = textHeight_;
    metrics_.AvgCharWidth = AverageCharWidth(
        fm.horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics_.FullScreenWidth = screen->availableGeometry().width();
    }
    notch_ = BarBitmap(kNotchBitmap);
    // The panes must exist before Layout runs below, which gives them their rectangles.
    for (const TStatusPaneRecord& r : StatusPaneTable()) panes_.push_back({{r, {}}, std::string("Hello")});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Layout();
}

QSize TStatusBar::sizeHint() const
{
    // The border's top row and the client rows above the bottom border.
    return {200, kBorder + StatusBarHeight(textHeight_) - 2 * kBorder};
}

TStatusBar::Pane* TStatusBar::FindPane(int paneId)
{
    for (Pane& p : panes_) {
        if (p.layout.Record.Id == paneId) return &p;
    }
    return nullptr;
}

QRect TStatusBar::PaneRect(int paneId) const
{
    for (const Pane& p : panes_) {
        if (p.layout.Record.Id == paneId) {
            const IntRect& r = p.layout.Rect;
            // This QRect constructor takes the last point as inside, while right and bottom lie
            // just outside: left 10 and right 50 give columns 10 to 49, a width of 40.
            return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        }
    }
    return {};
}

// The result is empty both for an unknown id and for a pane whose text was cleared.
std::optional<std::string> TStatusBar::PaneText(int paneId) const
{
    for (const Pane& p : panes_) {
        if (p.layout.Record.Id == paneId) return p.text;
    }
    return std::nullopt;
}

void TStatusBar::SetPaneText(int paneId, std::string_view text) { ChangeText(paneId, std::string(text)); }

void TStatusBar::ClearPaneText(int paneId) { ChangeText(paneId, std::nullopt); }

// An unknown id or an unchanged text costs no drawing and isn't counted. Otherwise only the pane's
// area is redrawn, and repaint shows it at once instead of waiting for the event loop.
void TStatusBar::ChangeText(int paneId, std::optional<std::string> text)
{
    Pane* pane = FindPane(paneId);
    if (!pane || pane->text == text) return;
    pane->text = std::move(text);
    ++paneRedraws_;
    const QRect r = PaneRect(paneId);
    Draw(r);
    repaint(r.translated(0, kBorder));
}

// Panes of hidden groups keep taking new texts, so switching only needs a full redraw of the
// picture.
void TStatusBar::SetGroup(int group)
{
    if (group == group_) return;
    group_ = group;
    Draw(picture_.rect());
    update();
}

void TStatusBar::Layout()
{
    std::vector<TStatusPaneRecord> table;
    for (const Pane& p : panes_) table.push_back(p.layout.Record);
    const auto laid = LayoutPanes(table, width(), metrics_);
    // Matched by index: LayoutPanes must return one entry per record, in the table's order.
    for (size_t i = 0; i < panes_.size(); ++i) panes_[i].layout = laid[i];
    // A zero width would make a null image that can't be painted on. The new image's pixels are
    // uninitialised, so the whole of it is drawn next.
    picture_ = QImage(std::max(1, width()), StatusBarHeight(textHeight_) + 3, QImage::Format_RGB32);
    Draw(picture_.rect());
}

void TStatusBar::resizeEvent(QResizeEvent*) { Layout(); }

// Rebuilds everything inside the clip from the bar face up and leaves the rest of the picture
// alone, so a single pane can be refreshed cheaply.
void TStatusBar::Draw(const QRect& clip)
{
    QPainter p(&picture_);
    p.setClipRect(clip);
    p.fillRect(clip, BarFace());
    const int x1 = clip.left(), x2 = clip.right();
    const int bottom = textHeight_ + kStatusMargin;
    const QColor rows[3] = {BarHighlight(), BarFace(), BarShadow()};
    for (int i = 0; i < 3; ++i) {
        p.setPen(rows[i]);
        p.drawLine(x1, i, x2, i);
        p.drawLine(x1, bottom + i, x2, bottom + i);
    }
    p.setFont(font_);
    for (const Pane& pane : panes_) {
        if (pane.layout.Record.Group == group_) DrawPane(p, pane);
    }
    // After the panes, so a text that runs past its pane stops at the separator.
    std::vector<TLaidOutPane> laid;
    for (const Pane& pane : panes_) laid.push_back(pane.layout);
    for (int x : SeparatorPositions(laid, int16_t(group_))) DrawSeparator(p, x, clip);
}

// Draws two three-column bands side by side: for x = 100, columns 97 to 99 and 100 to 102. The
// notch is 8 wide from x - 4, so it covers 96 to 103, one column more on either side.
void TStatusBar::DrawSeparator(QPainter& p, int x, const QRect& clip)
{
    const int y1 = clip.top(), y2 = clip.bottom();
    const QColor cols[3] = {BarHighlight(), BarFace(), BarShadow()};
    for (int i = 0; i < 3; ++i) {
        p.setPen(cols[i]);
        p.drawLine(x - 3 + i, y1, x - 3 + i, y2);
        p.drawLine(x + i, y1, x + i, y2);
    }
    if (notch_.isNull()) return;
    p.drawImage(QPoint(x - 4, 0), notch_, QRect(0, 0, 8, 4));
    // The bitmap's rows 0 to 3 go to the top edge, its rows 4 to 7 to the bottom one.
    p.drawImage(QPoint(x - 4, textHeight_ + 2 * kStatusMargin - 4), notch_, QRect(0, 4, 8, 4));
}

void TStatusBar::DrawPane(QPainter& p, const Pane& pane)
{
    const IntRect& r = pane.layout.Rect;
    p.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), BarFace());
    if (!pane.text) return;
    // Opaque text: its own cell is filled too, also where it runs past the pane.
    const QString text = FromUtf8(*pane.text);
    const QFontMetrics fm(font_);
    p.fillRect(QRect(r.left, r.top, fm.horizontalAdvance(text), textHeight_), BarFace());
    p.setPen(BarText());
    // drawText takes the baseline, hence the ascent added to the pane's top.
    p.drawText(QPoint(r.left, r.top + fm.ascent()), text);
}

void TStatusBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    p.fillRect(QRect(0, 0, width(), kBorder), BarText());
    p.drawImage(QPoint(0, kBorder), picture_);
}

} // namespace tabulon::desktop
