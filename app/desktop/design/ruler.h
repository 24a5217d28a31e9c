#pragma once
// A ruler or the corner box of the design window, drawn by the core's controller into a
// backing image at the screen's device pixel ratio. A ruler is painted anew only when what
// it shows changed; the mouse marker is drawn into its picture in between.
#include <QImage>
#include <QWidget>

namespace tabulon {
class TDesignController;
}

namespace tabulon::desktop {

class TRuler : public QWidget {
public:
    enum class Kind { Horizontal, Vertical, Corner };
    TRuler(TDesignController& controller, Kind kind, QWidget* parent = nullptr);

    // Draws the ruler again when the zoom, the scroll position, the unit or the size changed.
    void Refresh();
    // The mouse is at the canvas point: the marker follows it.
    void MoveMarker(QPoint canvasPoint);
    // The picture: the widget's size in logical pixels, at the screen's ratio.
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Horizontal() const { return kind_ == Kind::Horizontal; }

    TDesignController& controller_;
    Kind kind_;
    QImage picture_;
};

} // namespace tabulon::desktop
