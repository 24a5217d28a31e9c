#pragma once
// The design window's canvas: its picture lives in an image the size of the widget, which
// the core's controller paints and every tool's feedback draws into (NOT and XOR rubber bands
// are exact there); an expose only copies the image. Mouse events go to the controller as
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

    // Runs the full paint when the controller asks for one, and shows the picture.
    void Refresh();
    const QImage& Picture() const { return picture_; }

signals:
    // After every gesture: the window updates what depends on the document (menus, rulers,
    // status line, clipboard).
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AfterEvent(QPoint at);

    TDesignController& controller_;
    QImage picture_;
    std::unique_ptr<QtSurface> surface_;
};

} // namespace tabulon::desktop
