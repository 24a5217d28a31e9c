#pragma once
// The print preview's page area: the composed page drawn into a backing image through the
// core's surface, as printing draws it; scroll bars and dragging pan a page zoomed beyond the
// window. Commands and status texts are the core's (core/print/preview_view.h); this widget
// only forwards events and shows the picture.
//
// The page is composed only when it is painted and something it shows changed since it was
// last composed: a change marks the picture stale and asks Qt for a paint, which Qt gives
// once per turn of the event loop however many changes came, and only to a view that can be
// seen (a minimised preview, or one under a maximised window, is painted when it shows).
#include <optional>

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>

#include "core/base/rect.h"
#include "core/program/touched_objects.h"

namespace tabulon {
struct TProgramState;
}

namespace tabulon::desktop {

class TPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPageView(TProgramState& state, QWidget* parent = nullptr);

    // Runs a preview command (zoom, page); true when it was one.
    bool RunCommand(int command);
    // What the page shows changed: it is composed again when it is next painted. With the
    // objects an edit touched in place, only where they were and are in each label.
    void MarkStale(const TTouchedObjects* touched = nullptr);

    // The backing picture as last composed, and how many times it was, for tests.
    const QImage& Picture() const { return picture_; }
    int Compositions() const { return compositions_; }
    bool Stale() const { return stale_; }
    IntPoint Pan() const;

signals:
    // PgUp or PgDn: the page command they stand for, which the frame routes like a menu's.
    void PageKey(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Compose();
    void UpdateScrollBars();

    TProgramState& state_;
    QImage picture_;
    bool stale_ = true;
    // The part of each label's cell the next paint composes again, on a picture otherwise
    // current.
    std::optional<IntRect> damaged_;
    int compositions_ = 0;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPoint panFrom_;
};

} // namespace tabulon::desktop
