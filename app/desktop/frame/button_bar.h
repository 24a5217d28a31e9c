#pragma once
// The button bar along the left of the frame: one column of picture buttons, the set of the
// active child window. A click posts the button's command, a mouse move asks for its hint,
// and resting over a button shows its name in a tool tip.
// The picture is kept in a backing image that always shows each button's state.
#include <vector>

#include <QImage>
#include <QWidget>

#include "core/shell/button_sets.h"

namespace tabulon::desktop {

class TButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit TButtonBar(QWidget* parent = nullptr);

    // Shows another set (kButtonSetDesign ...); the set already shown keeps its buttons and
    // which one was pressed last.
    void ShowButtonSet(int set);
    // A disabled button shows its picture dithered and never looks pressed; a click on it
    // still posts its command.
    void SetCommandEnabled(int command, bool enabled);
    // Draws a latched button pressed (as the tool in force) or raised; the next press on any
    // button raises it.
    void SetCommandLatched(int command, bool latched);

    int CurrentSet() const { return set_; }
    int ButtonCount() const { return int(buttons_.size()); }
    QRect ButtonRect(int index) const;
    int CommandOf(int index) const;
    bool IsDown(int command) const;
    bool IsEnabled(int command) const;
    // The bar's picture in its client coordinates (the widget's last column is its border).
    const QImage& Picture() const { return picture_; }
    // The tool tip of the button at index: its command's menu text.
    QString ToolTipOf(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Queued: arrives after the release that clicked the button, as a menu command would.
    void CommandPosted(int command);
    // On every mouse move: the command under the pointer, 0 over no button.
    void HintRequested(int command);

protected:
    // A tool tip over a button names it, beside the hint the status bar shows.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Button {
        TButtonRecord record;
        QImage glyph;
        IntRect rect;
        bool down = false;
        bool enabled = true;
    };
    int Find(int command) const;
    int At(const QPoint& p) const;
    bool Inside(int index, const QPoint& p) const;
    void DrawAll();
    // Draws a button pressed or raised into the picture and shows it.
    void DrawFace(int index, bool pressed);
    void ShowDown(int index);
    void ShowUp(int index);
    void ShowRaised(int index);

    TButtonGeometry geometry_;
    int set_ = kButtonSetNone;
    std::vector<Button> buttons_;
    int lastPressed_ = -1;
    int tracked_ = -1;
    QImage upFrame_, downFrame_, pattern_;
    QImage picture_;
};

} // namespace tabulon::desktop
