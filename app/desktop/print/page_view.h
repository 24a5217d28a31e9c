#pragma once
// The print preview's page area: the composed page drawn into a backing image through the
// core's surface, as printing draws it; scroll bars and dragging pan a page zoomed beyond the
// window. Commands and status texts are the core's (core/print/preview_view.h); this widget
// only forwards events and shows the picture.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>

#include "core/base/rect.h"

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
    // Draws the page again (records, stock or paper changed).
    void Refresh();

    // The backing picture as last painted, for tests.
    const QImage& Picture() const { return picture_; }
    IntPoint Pan() const;

signals:
    // The status line changed (the frame shows the state's StatusBuffer).
    void StatusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Repaint();
    void UpdateScrollBars();

    TProgramState& state_;
    QImage picture_;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPoint panFrom_;
};

} // namespace tabulon::desktop
