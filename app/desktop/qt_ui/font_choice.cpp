/*
 * Turns a logical font record into a QFont the dialog can show and turns the user's choice back
 * into a record, with the style, face, size and colour data the dialog's boxes need.
 * DialogFontFromLogFont makes the font shown at opening; LogFontFromDialogFont later compares the
 * chosen font with a shown one, property by property, and writes the differences over a copy of
 * the base record. Sizes go both ways at 96 pixels and 72 points to the inch. Nothing is
 * remembered between calls except the constant colour table.
 */
#include "app/desktop/qt_ui/font_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFontDatabase>

#include "core/base/rounding.h"
#include "qt/surface/qt_font.h"
#include "qt/text/qt_text.h"

namespace tabulon::desktop {

int16_t LogFontHeightForPoints(double points)
{
    // 12 points give 16 pixels and so -16; the minus marks a character height, as opposed to a
    // cell height. Clamping comes before the cast because a 16-bit value would wrap: 30000 points
    // make -40000, stored as -32768.
    return int16_t(std::clamp(-RoundToInt32(points * 96.0 / 72.0), -32768, 32767));
}

double PointsForLogFontHeight(int16_t height)
{
    // The sign is dropped, so -16 and 16 both give 12 points. As an int even -32768 has a positive
    // counterpart, which gives 24576.
    return std::abs(int(height)) * 72.0 / 96.0;
}

QString DialogStyleName(const QString& family, int weight, bool italic)
{
    // The dialog finds a font by its style's name, and a family may call its plain style
    // "Book" or "Roman" rather than "Normal"; without a name it takes the list's first.
    QString best;
    // The lowest score wins. Asking for 400 upright, a 400 upright style scores 0, a 700 upright
    // one 300 and a 400 italic one 10000.
    int bestScore = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont f = QFontDatabase::font(family, style, 12);
        int score = std::abs(QFontDatabase::weight(family, style) - weight);
        // Larger than any weight difference and both width penalties together, so a style of the
        // right slant wins however far off its weight is.
        if ((f.style() != QFont::StyleNormal) != italic) score += 10000;  // italic or oblique
        // A stretch of 0 is Qt's "any stretch" and counts as normal width.
        if (f.stretch() != QFont::Unstretched && f.stretch() != 0) score += 1000;
        // The name is tested as well as the stretch, so a condensed style that reports normal
        // width still loses; one that shows both costs 2000.
        if (style.contains(QLatin1String("Condensed"), Qt::CaseInsensitive)) score += 1000;
        // The first style is taken whatever its score. After that the strict comparison keeps the
        // earlier of two equals.
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

QFont DialogFontFromLogFont(const LogFont& lf)
{
    QFont f(QStringFromCp1252(lf.Face()));
    double points = PointsForLogFontHeight(lf.Height);
    // A cell height prints at the em its face gives it, smaller than the cell: that is the
    // size to show.
    if (lf.Height > 0) points = QFontFromLogFont(lf, 96).pixelSize() * 72.0 / 96.0;
    // Height 0 gives 0 points, which QFont does not accept as a size, so the QFont's default size
    // stays.
    if (points > 0) f.setPointSizeF(points);
    // A weight of 0 or less means none was given and shows as 400; others are held to 100..900, so
    // 50 shows as 100.
    f.setWeight(QFont::Weight(lf.Weight <= 0 ? 400 : std::clamp<int>(lf.Weight, 100, 900)));
    f.setItalic(lf.Italic != 0);
    f.setUnderline(lf.Underline != 0);
    f.setStrikeOut(lf.StrikeOut != 0);
    // Looked up after weight and slant are set, since it reads them back from f. With no style
    // found, the weight and slant alone describe the font.
    const QString style = DialogStyleName(f.family(), f.weight(), f.italic());
    if (!style.isEmpty()) f.setStyleName(style);
    return f;
}

namespace {
// A QFont is sized in points or in pixels and gives -1 for the other, so a pixel size is
// converted: 16 pixels are 12 points. A result of 0 or less means no usable size.
double PointsOf(const QFont& f)
{
    double points = f.pointSizeF();
    if (points <= 0 && f.pixelSize() > 0) points = f.pixelSize() * 72.0 / 96.0;
    return points;
}
} // namespace

LogFont LogFontFromDialogFont(const QFont& chosen, const QFont& shown, const LogFont& base)
{
    LogFont lf = base;
    const double points = PointsOf(chosen);
    // The tolerance absorbs floating-point noise. A cell height of 20 stays 20 while the size is
    // unchanged; once another size is chosen, say 12, it becomes the character height -16.
    if (points > 0 && std::abs(points - PointsOf(shown)) > 1e-6) lf.Height = LogFontHeightForPoints(points);
    // Both sides are the dialog's values, not the record's: a record weight of 0 is shown as 400
    // and stays 0 unless another weight is picked.
    if (chosen.weight() != shown.weight()) lf.Weight = int16_t(chosen.weight());
    if (chosen.italic() != shown.italic()) lf.Italic = chosen.italic() ? 1 : 0;
    if (chosen.underline() != shown.underline()) lf.Underline = chosen.underline() ? 1 : 0;
    if (chosen.strikeOut() != shown.strikeOut()) lf.StrikeOut = chosen.strikeOut() ? 1 : 0;
    if (chosen.family() != shown.family()) lf.SetFace(Cp1252FromQString(chosen.family()));
    return lf;
}

LogFont LogFontFromDialogFont(const QFont& chosen, const LogFont& base)
{
    return LogFontFromDialogFont(chosen, DialogFontFromLogFont(base), base);
}

QStringList DialogFamilies(const QString& face, QString* entry)
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        // Families the system keeps for its own use are not offered.
        if (!QFontDatabase::isPrivateFamily(family)) families << family;
    }
    QString found;
    if (!face.isEmpty()) {
        for (const QString& family : families) {
            // Takes the installed family's spelling, so that the entry can be found in the list by
            // an exact match.
            if (family.compare(face, Qt::CaseInsensitive) == 0) found = family;
        }
        if (found.isEmpty()) {
            // Listed under the layout's name so that OK keeps it; what prints is the
            // substitute, which the dialog's styles and sample show.
            found = face;
            // The binary search relies on the families being in the order of this same
            // case-insensitive comparison. The face goes before the first family that does not
            // sort below it.
            const auto at = std::lower_bound(families.begin(), families.end(), face, [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
            families.insert(at, face);
        }
    }
    if (entry) *entry = found;
    return families;
}

QString DialogSizeText(double points)
{
    // 9.756 becomes "9.76" and 12.0 becomes "12", because the 'g' format drops trailing zeros. The
    // decimal sign is a point in every locale, which is what the size box parses.
    return QString::number(std::round(points * 100.0) / 100.0, 'g', 10);
}

const std::array<TNamedColour, 16>& FontDialogColours()
{
    // The row order is also the index FontDialogColourIndex returns. The names are just marked for
    // translation here; whoever shows them must translate them.
    static const std::array<TNamedColour, 16> colours = {{
        {QT_TRANSLATE_NOOP("FontDialog", "Black"), RGB(0, 0, 0)},         {QT_TRANSLATE_NOOP("FontDialog", "Maroon"), RGB(128, 0, 0)},   {QT_TRANSLATE_NOOP("FontDialog", "Green"), RGB(0, 128, 0)},
        {QT_TRANSLATE_NOOP("FontDialog", "Olive"), RGB(128, 128, 0)},     {QT_TRANSLATE_NOOP("FontDialog", "Navy"), RGB(0, 0, 128)},     {QT_TRANSLATE_NOOP("FontDialog", "Purple"), RGB(128, 0, 128)},
        {QT_TRANSLATE_NOOP("FontDialog", "Teal"), RGB(0, 128, 128)},      {QT_TRANSLATE_NOOP("FontDialog", "Gray"), RGB(128, 128, 128)}, {QT_TRANSLATE_NOOP("FontDialog", "Silver"), RGB(192, 192, 192)},
        {QT_TRANSLATE_NOOP("FontDialog", "Red"), RGB(255, 0, 0)},         {QT_TRANSLATE_NOOP("FontDialog", "Lime"), RGB(0, 255, 0)},     {QT_TRANSLATE_NOOP("FontDialog", "Yellow"), RGB(255, 255, 0)},
        {QT_TRANSLATE_NOOP("FontDialog", "Blue"), RGB(0, 0, 255)},        {QT_TRANSLATE_NOOP("FontDialog", "Fuchsia"), RGB(255, 0, 255)}, {QT_TRANSLATE_NOOP("FontDialog", "Aqua"), RGB(0, 255, 255)},
        {QT_TRANSLATE_NOOP("FontDialog", "White"), RGB(255, 255, 255)},
    }};
    return colours;
}

int FontDialogColourIndex(TColorRef color)
{
    const auto& list = FontDialogColours();
    for (size_t i = 0; i < list.size(); ++i) {
        // The comparison uses the low 24 bits, so a value with something in its top byte still
        // finds its entry.
        if (list[i].color == (color & 0xFFFFFF)) return int(i);
    }
    return -1;
}

} // namespace tabulon::desktop
