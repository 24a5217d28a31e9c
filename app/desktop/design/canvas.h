#pragma once
// The design window's canvas: its picture lives in an image the size of the widget, which
// the core's controller paints and every tool's feedback draws into (NOT and XOR rubber bands
// are exact there); an expose only copies the image. The image has the screen's device pixel
// ratio, so a scaled screen shows the canvas sharp. Mouse events go to the controller as
// they come, and so do the keys that move the selection.
#include <memory>

#include <QImage>
#include <QWidget>

namespace tabulon {
class QtSurface;
class TDesignController;
}

namespace tabulon::desktop {

class TCanvas : public QWidget {
    Q_OBJECT
public:
    TCanvas(TDesignController& controller, QWidget* parent = nullptr);
    ~TCanvas() override;

    // Runs the paint the controller asks for (the whole canvas, or the part an edit of a few
    // objects changed), and shows the picture.
    void Refresh();
    // The picture: the widget's size in logical pixels, at the screen's ratio.
    const QImage& Picture() const { return picture_; }

signals:
    // After every gesture: the window updates what depends on the document (menus, rulers,
    // status line, clipboard).
    void Changed();
    // The mouse moved to the point (canvas pixels): the rulers' markers follow it.
    void MouseMoved(QPoint point);
    // The right button asked for the canvas's menu at the screen point.
    void MenuRequested(QPoint globalPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AfterEvent(QPoint at);
    // A picture of the widget's size at the screen's ratio, when the one there is not.
    void EnsurePicture();

    TDesignController& controller_;
    QImage picture_;
    std::unique_ptr<QtSurface> surface_;
};

} // namespace tabulon::desktop
