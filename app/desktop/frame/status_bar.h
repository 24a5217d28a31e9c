#pragma once
// The status bar along the bottom of the frame: a row of text panes in a raised, grooved
// style. Its picture is kept in a backing image, so a changed text redraws only its pane.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QImage>
#include <QWidget>

#include "core/shell/status_panes.h"

namespace tabulon::desktop {

class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // Gives the first pane with that id the text (UTF-8); an id no pane has is ignored. An
    // equal text changes nothing.
    void SetPaneText(int paneId, std::string_view text);
    // The pane shows an empty face.
    void ClearPaneText(int paneId);
    void SetGroup(int group);

    // What the bar shows, in bar client coordinates (the widget's top row is its border).
    const QImage& Picture() const { return picture_; }
    QRect PaneRect(int paneId) const;
    std::optional<std::string> PaneText(int paneId) const;
    int TextHeight() const { return textHeight_; }
    // How often a text change redrew a pane.
    int PaneRedraws() const { return paneRedraws_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Pane {
        TLaidOutPane layout;
        std::optional<std::string> text;
    };
    Pane* FindPane(int paneId);
    void ChangeText(int paneId, std::optional<std::string> text);
    void Layout();
    // Draws the whole bar into the backing image, limited to clip.
    void Draw(const QRect& clip);
    void DrawSeparator(QPainter& p, int x, const QRect& clip);
    void DrawPane(QPainter& p, const Pane& pane);

    QFont font_;
    int textHeight_ = 0;
    TPaneMetrics metrics_;
    int group_ = kStatusGroup;
    std::vector<Pane> panes_;
    QImage notch_;
    QImage picture_;
    int paneRedraws_ = 0;
};

} // namespace tabulon::desktop
