#pragma once
// A ruler or the corner box of the design window, drawn by the core's controller into a
// backing image.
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

    // Draws the ruler again (zoom, scroll, units or marker changed).
    void Refresh();
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TDesignController& controller_;
    Kind kind_;
    QImage picture_;
};

} // namespace tabulon::desktop
