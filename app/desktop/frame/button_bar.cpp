#include "app/desktop/frame/button_bar.h"

namespace tabulon::desktop {

TButtonBar::TButtonBar(QWidget* parent) : QWidget(parent) {}

void TButtonBar::ShowButtonSet(int set) { set_ = set; }

void TButtonBar::SetCommandEnabled(int command, bool enabled) { enabled_[command] = enabled; }

void TButtonBar::SetCommandLatched(int, bool) {}

bool TButtonBar::IsEnabled(int command) const
{
    auto it = enabled_.find(command);
    return it == enabled_.end() || it->second;
}

} // namespace tabulon::desktop
