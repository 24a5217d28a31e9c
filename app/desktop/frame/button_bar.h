#pragma once
// The button bar along the left of the frame: the buttons of the active child window's set.
#include <map>

#include <QWidget>

namespace tabulon::desktop {

class TButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit TButtonBar(QWidget* parent = nullptr);

    void ShowButtonSet(int set);
    void SetCommandEnabled(int command, bool enabled);
    void SetCommandLatched(int command, bool latched);

    int CurrentSet() const { return set_; }
    bool IsEnabled(int command) const;
    QSize sizeHint() const override { return {38, 100}; }

signals:
    void CommandPosted(int command);
    void HintRequested(int command);

private:
    int set_ = 1469;
    std::map<int, bool> enabled_;
};

} // namespace tabulon::desktop
