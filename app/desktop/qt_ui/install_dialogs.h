#pragma once
// Plugs the dialogs into the Qt UI services: the one place that knows both, so the dialogs
// need not know the services.
#include "app/desktop/qt_ui/qt_ui_services.h"

namespace tabulon::desktop {

// Each dialog tells its refusals through ui, which must outlive the plugs.
void InstallDialogs(TQtUiServices& ui);

} // namespace tabulon::desktop
