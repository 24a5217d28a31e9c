#pragma once
// Plugs the design window's object dialogs into the Qt UI services.
#include "app/desktop/qt_ui/qt_ui_services.h"

namespace tabulon::desktop {

// Each dialog tells its refusals through ui, which must outlive the plugs.
void InstallDialogs(TQtUiServices& ui);

} // namespace tabulon::desktop
