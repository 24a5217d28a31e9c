#pragma once
// The start-up picture, shown for a while over the screen of the given window and closed by a
// timer, so the program starts meanwhile.
#include <QWidget>

namespace tabulon::desktop {

void ShowSplash(QWidget* over, int ms = 1500);

} // namespace tabulon::desktop
