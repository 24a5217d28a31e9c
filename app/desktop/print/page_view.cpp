/*
 * Composes the print preview into a backing image and copies that image to the viewport on each
 * paint. Changes reach it through MarkStale, which records either a damaged area or a wholly stale
 * picture and asks for a paint; paintEvent then has Compose bring the image up to date. The scroll
 * bars hold the pan position: dragging sets their values, and their movement marks the picture
 * stale through scrollContentsBy.
 */
#include "app/desktop/print/page_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/print/preview_view.h"
#include "core/print/label_records.h"
#include "core/print/data_file_merge.h"
#include "core/program/program_state.h"
#include "qt/surface/qt_surface.h"

namespace tabulon::desktop {

namespace {

// The records the labels take (the document's work files, or the data file merged from), for
// one drawing (files are not kept open between commands), with their copies when a copies
// field is chosen.
struct DocumentRecords {
    // Members are initialised in the order they are declared, and each one here is built from the
    // one before, so that order must stay. source refers into this object's own labels, so a copy
    // would still point at the original.
    explicit DocumentRecords(TProgramState& state) : records(state), labels(state.Document, records.Source()), source(labels.Source()) {}
    TDocumentRecords records;
    TLabelRecords labels;
    RecordSource& source;
};

} // namespace

TPageView::TPageView(TProgramState& state, QWidget* parent) : QAbstractScrollArea(parent), state_(state)
{
    setObjectName(QStringLiteral("PageViewWin"));
    // Moves arrive without a button held too, so the status text follows the pointer.
    viewport()->setMouseTracking(true);
    // Qt need not clear the background first, because paintEvent covers the viewport with the
    // picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(10);
    verticalScrollBar()->setSingleStep(10);
}

IntPoint TPageView::Pan() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

// False tells the caller that the command was not a preview command; a handled one marks the
// picture stale only if its result asks for a repaint.
bool TPageView::RunCommand(int command)
{
    DocumentRecords records(state_);
    const TPreviewCommandResult r = RunPreviewCommand(state_, records.source, command);
    if (!r.Handled) return false;
    if (r.Repaint) MarkStale();
    return true;
}

void TPageView::MarkStale(const TTouchedObjects* touched)
{
    // A damaged area makes sense only on a picture that is otherwise current and of the right
    // size; in other cases the whole is composed anyway.
    if (touched && !stale_ && picture_.size() == viewport()->size()) {
        std::optional<IntRect> ink;
        {
            // The block ends the measuring surface before the picture is used further.
            QtSurface measure(picture_);
            ink = PreviewCellInk(measure, state_, {0, 0, picture_.width(), picture_.height()}, Pan(), *touched);
        }
        if (ink) {
            // Edits that come before the next paint add their areas together; replacing the
            // earlier one would leave its old ink on screen.
            damaged_ = damaged_ ? UniteAreas(damaged_, ink) : ink;
            viewport()->update();
            return;
        }
    }
    stale_ = true;
    damaged_.reset();
    // Zoom or paper may have changed, and with them the overflow. The partial path above leaves
    // the bars alone.
    UpdateScrollBars();
    viewport()->update();
}

void TPageView::UpdateScrollBars()
{
    const TLabelDocument& d = state_.Document;
    const double zoom = ClampPreviewZoom(d.PreviewZoom, state_.Settings.ZoomMin, state_.Settings.ZoomMax);
    const auto picture = [&](int width, int height) {
        return PreviewPagePicture({0, 0, width, height}, state_.PageWidth, state_.PageHeight, zoom,
                                  state_.PrintRatioX, state_.PrintRatioY);
    };
    // The page fits the window, so a bar that shows makes the page smaller and may take away
    // the overflow it showed for; hidden again, the overflow is back, and the bars would flip
    // for ever. Which bars show is worked out from the room without them, bars only added.
    const QSize room = contentsRect().size();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool across = false, down = false;
    // Two passes are enough: if the first adds one bar, the second can add the other, and then
    // none is left to add. With a room of 600 by 400 and a bar 16 wide, a vertical bar found first
    // makes the second pass test a width of 584.
    for (int pass = 0; pass < 2; ++pass) {
        const TPreviewPicture p = picture(room.width() - (down ? barWidth : 0), room.height() - (across ? barHeight : 0));
        across = across || p.OverflowX > 0;
        down = down || p.OverflowY > 0;
    }
    const auto policy = [](bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    // A changed policy can resize the viewport, which leads back here through resizeEvent and
    // MarkStale. Setting it only when it differs lets that come to an end.
    if (horizontalScrollBarPolicy() != policy(across)) setHorizontalScrollBarPolicy(policy(across));
    if (verticalScrollBarPolicy() != policy(down)) setVerticalScrollBarPolicy(policy(down));

    // Read after the policies are set, since the bars take their room from the viewport.
    const QSize size = viewport()->size();
    const TPreviewPicture p = picture(size.width(), size.height());
    horizontalScrollBar()->setRange(0, p.OverflowX);
    verticalScrollBar()->setRange(0, p.OverflowY);
    horizontalScrollBar()->setPageStep(size.width());
    verticalScrollBar()->setPageStep(size.height());
}

void TPageView::Compose()
{
    const QSize size = viewport()->size();
    // Leaves the marks as they are, so the picture is composed once there is room.
    if (size.isEmpty()) return;
    const std::optional<IntRect> damage = damaged_;
    damaged_.reset();
    if (picture_.size() != size) {
        picture_ = QImage(size, QImage::Format_RGB32);
        // The new image has no defined contents, so a partial repaint would leave the rest of it
        // undrawn.
        stale_ = true;
    }
    QtSurface surface(picture_);
    DocumentRecords records(state_);
    const IntRect client{0, 0, size.width(), size.height()};
    // The partial repaint is tried only on a current picture with damage noted; if it returns
    // false, the whole page is painted.
    if (stale_ || !damage || !PaintPreviewDamage(surface, state_, records.source, client, Pan(), *damage)) {
        PaintPreview(surface, state_, records.source, client, Pan());
    }
    stale_ = false;
    ++compositions_;
}

void TPageView::paintEvent(QPaintEvent*)
{
    // A paint with nothing changed, as when the window is uncovered, just copies the picture.
    if (stale_ || damaged_ || picture_.size() != viewport()->size()) Compose();
    QPainter painter(viewport());
    painter.drawImage(0, 0, picture_);
}

void TPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    MarkStale();
}

void TPageView::scrollContentsBy(int, int)
{
    // The whole page is composed at the new pan. A damaged area was measured at the old one and no
    // longer fits.
    stale_ = true;
    damaged_.reset();
    viewport()->update();
}

void TPageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Taken before the base class, which would scroll the view with these keys.
    case Qt::Key_PageUp: emit PageKey(cmPreviousPage); return;
    case Qt::Key_PageDown: emit PageKey(cmNextPage); return;
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void TPageView::mousePressEvent(QMouseEvent* event)
{
    // A drag starts only where a bar has a range, that is, where the page overflows the window.
    if (event->button() == Qt::LeftButton &&
        (horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0)) {
        dragging_ = true;
        dragFrom_ = event->position().toPoint();
        panFrom_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
}

void TPageView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        const QPoint moved = event->position().toPoint() - dragFrom_;
        // Counted from where the drag began, not from the last move, so clamping at an edge adds
        // no drift. With a pan of 100, dragging from x 300 to 260 gives 100 + 40 = 140.
        horizontalScrollBar()->setValue(panFrom_.x() - moved.x());
        verticalScrollBar()->setValue(panFrom_.y() - moved.y());
    }
    state_.SetStatusText(PreviewMoveStatus(state_.Document.PreviewZoom, state_.Document.PreviewPage));
}

void TPageView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves the drag running.
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        viewport()->unsetCursor();
    }
}

} // namespace tabulon::desktop
