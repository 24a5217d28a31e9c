#pragma once
// The font dialog's side of the 50-byte logical font: point sizes at the layout's 96 pixels
// per inch, weight, style and face. What the dialog cannot show (width, escapement, character
// set, precision, pitch) is kept from the font the dialog was opened on.
#include <array>

#include <QColor>
#include <QFont>
#include <QString>

#include "core/base/colour.h"
#include "core/model/log_font.h"

namespace tabulon::desktop {

// Height -round(points * 96 / 72): the character height in pixels.
int16_t LogFontHeightForPoints(double points);
// The points of a height (a cell height is taken as if it were the character height); 0
// means the dialog's default.
double PointsForLogFontHeight(int16_t height);

QFont DialogFontFromLogFont(const LogFont& font);
// The family's style nearest a weight and slant, upright and unstretched where it can; empty
// for a family the system does not have.
QString DialogStyleName(const QString& family, int weight, bool italic);
LogFont LogFontFromDialogFont(const QFont& font, const LogFont& base);

// The font dialog's colour list: the sixteen colours with their names, in its order.
struct TNamedColour {
    const char* name;
    TColorRef color;
};
const std::array<TNamedColour, 16>& FontDialogColours();
// The entry of a colour, or -1 when it is none of the sixteen.
int FontDialogColourIndex(TColorRef color);

} // namespace tabulon::desktop
