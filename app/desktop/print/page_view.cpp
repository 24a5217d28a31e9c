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
    explicit DocumentRecords(TProgramState& state) : records(state), labels(state.Document, records.Source()), source(labels.Source()) {}
    TDocumentRecords records;
    TLabelRecords labels;
    RecordSource& source;
};

} // namespace

TPageView::TPageView(TProgramState& state, QWidget* parent) : QAbstractScrollArea(parent), state_(state)
{
    setObjectName(QStringLiteral("PageViewWin"));
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(10);
    verticalScrollBar()->setSingleStep(10);
}

IntPoint TPageView::Pan() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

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
    if (touched && !stale_ && picture_.size() == viewport()->size()) {
        std::optional<IntRect> ink;
        {
            QtSurface measure(picture_);
            ink = PreviewCellInk(measure, state_, {0, 0, picture_.width(), picture_.height()}, Pan(), *touched);
        }
        if (ink) {
            damaged_ = damaged_ ? UniteAreas(damaged_, ink) : ink;
            viewport()->update();
            return;
        }
    }
    stale_ = true;
    damaged_.reset();
    UpdateScrollBars();
    viewport()->update();
}

void TPageView::UpdateScrollBars()
{
    const QSize size = viewport()->size();
    const TLabelDocument& d = state_.Document;
    const TPreviewPicture p =
        PreviewPagePicture({0, 0, size.width(), size.height()}, state_.PageWidth, state_.PageHeight,
                           ClampPreviewZoom(d.PreviewZoom, state_.Settings.ZoomMin, state_.Settings.ZoomMax),
                           state_.PrintRatioX, state_.PrintRatioY);
    horizontalScrollBar()->setRange(0, p.OverflowX);
    verticalScrollBar()->setRange(0, p.OverflowY);
    horizontalScrollBar()->setPageStep(size.width());
    verticalScrollBar()->setPageStep(size.height());
}

void TPageView::Compose()
{
    const QSize size = viewport()->size();
    if (size.isEmpty()) return;
    const std::optional<IntRect> damage = damaged_;
    damaged_.reset();
    if (picture_.size() != size) {
        picture_ = QImage(size, QImage::Format_RGB32);
        stale_ = true;
    }
    QtSurface surface(picture_);
    DocumentRecords records(state_);
    const IntRect client{0, 0, size.width(), size.height()};
    if (stale_ || !damage || !PaintPreviewDamage(surface, state_, records.source, client, Pan(), *damage)) {
        PaintPreview(surface, state_, records.source, client, Pan());
    }
    stale_ = false;
    ++compositions_;
}

void TPageView::paintEvent(QPaintEvent*)
{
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
    stale_ = true;
    damaged_.reset();
    viewport()->update();
}

void TPageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp: emit PageKey(cmPreviousPage); return;
    case Qt::Key_PageDown: emit PageKey(cmNextPage); return;
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void TPageView::mousePressEvent(QMouseEvent* event)
{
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
        horizontalScrollBar()->setValue(panFrom_.x() - moved.x());
        verticalScrollBar()->setValue(panFrom_.y() - moved.y());
    }
    state_.SetStatusText(PreviewMoveStatus(state_.Document.PreviewZoom, state_.Document.PreviewPage));
}

void TPageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        viewport()->unsetCursor();
    }
}

} // namespace tabulon::desktop
