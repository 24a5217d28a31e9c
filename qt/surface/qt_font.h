#pragma once
// Qt fonts from the 50-byte logical font record. Sizes are device pixels: a positive height
// is the cell height (ascent + descent), a negative one the character height (the em), 0 a
// default of 12 points. A non-zero width is the average character width the font is
// stretched to, the average being the one fonts carried when the records were written:
// the lowercase letters and the space weighted by their frequency in English text.
#include <QFont>
#include <QString>

#include "core/model/log_font.h"

namespace tabulon {

// The face name itself when it is installed, else an installed metric-compatible face.
QString SubstituteFaceName(const QString& face);

// deviceDpi is only needed for the default size.
QFont QFontFromLogFont(const LogFont& font, int deviceDpi);

// The variable-pitch system font: a bold sans with a cell height of 16 pixels at 96 dpi.
QFont SystemQFont(int deviceDpi);

// In pixels, for a font set by pixel size.
double WeightedAverageCharWidth(const QFont& font);

// Whole-pixel cell metrics, as text lines are stacked and boxes measured.
struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
CellMetrics CellMetricsOf(const QFont& font);

} // namespace tabulon
