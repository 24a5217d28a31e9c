#include "app/desktop/frame/status_bar.h"

#include <QPainter>

namespace tabulon::desktop {

namespace {
constexpr int kPanes[] = {1270, 1271};
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent)
{
    for (int id : kPanes) texts_[id] = "Hello";
}

void TStatusBar::SetPaneText(int paneId, std::string_view text)
{
    auto it = texts_.find(paneId);
    if (it == texts_.end() || it->second == text) return;
    it->second = std::string(text);
    update();
}

std::optional<std::string> TStatusBar::PaneText(int paneId) const
{
    auto it = texts_.find(paneId);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

QSize TStatusBar::sizeHint() const { return {200, fontMetrics().height() + 6}; }

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const int half = width() / 2;
    p.drawText(QRect(3, 3, half - 6, height() - 6), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(texts_[1270]));
    p.drawText(QRect(half + 3, 3, half - 6, height() - 6), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(texts_[1271]));
}

} // namespace tabulon::desktop
