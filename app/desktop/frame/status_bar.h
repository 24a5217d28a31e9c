#pragma once
// The status bar along the bottom of the frame: a row of text panes.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

namespace tabulon::desktop {

class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    void SetPaneText(int paneId, std::string_view text);

    std::optional<std::string> PaneText(int paneId) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<int, std::string> texts_;
};

} // namespace tabulon::desktop
