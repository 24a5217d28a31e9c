#pragma once
// The font dialog's side of the 50-byte logical font: point sizes at the layout's 96 pixels
// per inch, weight, style and face. What the dialog cannot show (width, escapement, character
// set, precision, pitch) is kept from the font the dialog was opened on, and so is what it
// shows but the user left as it was: the dialog's sizes are not the record's heights (a cell
// height, a height between two point sizes), and a face the system only substitutes is
// still the layout's face.
#include <array>

#include <QColor>
#include <QFont>
#include <QString>

#include "core/base/colour.h"
#include "core/model/log_font.h"

namespace tabulon::desktop {

// Height -round(points * 96 / 72): the character height in pixels.
int16_t LogFontHeightForPoints(double points);
// The points of a height (a cell height is taken as if it were the character height; the
// dialog asks the face for a cell height's em instead); 0 means the dialog's default.
double PointsForLogFontHeight(int16_t height);

// The face under the layout's own name, whether the system has it or substitutes another.
QFont DialogFontFromLogFont(const LogFont& font);
// The family's style nearest a weight and slant, upright and unstretched where it can; empty
// for a family the system does not have.
QString DialogStyleName(const QString& family, int weight, bool italic);
// The record after the dialog: base where the chosen font is what the dialog showed when it
// opened, the chosen value where the user changed it (face, size, weight, slant, underline,
// strike-out each on its own).
LogFont LogFontFromDialogFont(const QFont& chosen, const QFont& shown, const LogFont& base);
// The same, the dialog having shown DialogFontFromLogFont(base).
LogFont LogFontFromDialogFont(const QFont& chosen, const LogFont& base);

// The dialog's face list: the installed families and, when the system lacks it, the face
// itself, in order. `face` is the list's entry for it (one of the installed families when the
// name differs only in case), empty for an empty face.
QStringList DialogFamilies(const QString& face, QString* entry = nullptr);
// A size as the size box shows it: up to two decimals, none when whole.
QString DialogSizeText(double points);

// The font dialog's colour list: the sixteen colours with their names, in its order.
struct TNamedColour {
    const char* name;
    TColorRef color;
};
const std::array<TNamedColour, 16>& FontDialogColours();
// The entry of a colour, or -1 when it is none of the sixteen.
int FontDialogColourIndex(TColorRef color);

} // namespace tabulon::desktop
