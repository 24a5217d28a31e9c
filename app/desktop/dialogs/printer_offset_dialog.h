#pragma once
// "Printer Offset": how far the printer moves every page, across and down in millimetres,
// read off an alignment page. Kept per printer in the user's settings.
#include <QString>

class QWidget;

namespace tabulon {
class UserMessages;
struct TPrinterOffset;
}

namespace tabulon::desktop {

// True for OK, with the offset written; each value -50 to 50 (a refused value keeps the
// dialog open).
bool EditPrinterOffset(TPrinterOffset& offset, const QString& printerName, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
