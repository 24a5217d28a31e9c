#include "qt/surface/qt_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QFontInfo>
#include <QFontMetricsF>

#include "qt/text/qt_text.h"

namespace tabulon {

namespace {

constexpr const char* kSans = "Liberation Sans";

struct FaceSubstitute {
    const char* face;
    const char* installed;
};

// Faces of the records' time and the metric-compatible faces that stand in for them.
constexpr FaceSubstitute kSubstitutes[] = {
    {"Arial", kSans},
    {"Helvetica", kSans},
    {"Helv", kSans},
    {"MS Sans Serif", kSans},
    {"System", kSans},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// Frequencies per thousand of the lowercase letters a to z, then the space.
constexpr int kCharWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                  56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};

constexpr int kReferencePixels = 1000;

int DefaultEmPixels(int deviceDpi) { return std::max(1, static_cast<int>(std::lround(12.0 * deviceDpi / 72.0))); }

// The em whose whole-pixel cell comes nearest the requested cell height.
int EmForCellHeight(QFont font, int cellHeight)
{
    font.setPixelSize(kReferencePixels);
    const QFontMetricsF m(font);
    const double cellPerEm = (m.ascent() + m.descent()) / kReferencePixels;
    if (cellPerEm <= 0) return cellHeight;
    return std::max(1, static_cast<int>(std::lround(cellHeight / cellPerEm)));
}

} // namespace

QString SubstituteFaceName(const QString& face)
{
    // The font database is read once a run, so a face's answer stays: a layout's fonts are
    // mostly of one or two faces, and asking the font matcher loads a font each time.
    thread_local std::vector<std::pair<QString, QString>> answered;
    for (const auto& [asked, answer] : answered) {
        if (asked == face) return answer;
    }
    QString answer = QString::fromLatin1(kSans);
    // Asking the font matcher is much quicker than listing the font database's families.
    if (!face.isEmpty() && QFontInfo(QFont(face)).family().compare(face, Qt::CaseInsensitive) == 0) {
        answer = face;
    } else {
        for (const auto& s : kSubstitutes) {
            if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0) {
                answer = QString::fromLatin1(s.installed);
                break;
            }
        }
    }
    if (answered.size() == 64) answered.clear();
    answered.emplace_back(face, answer);
    return answer;
}

QFont QFontFromLogFont(const LogFont& lf, int deviceDpi)
{
    QFont font(SubstituteFaceName(QStringFromCp1252(lf.Face())));
    // Text boxes were measured from the sum of the advance widths alone: no kerning, and no
    // ligatures or other substitutions for the Latin script the texts are in (scripts that
    // cannot be read without shaping are still shaped).
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    const int weight = lf.Weight <= 0 ? 400 : std::min<int>(lf.Weight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(lf.Italic != 0);
    font.setUnderline(lf.Underline != 0);
    font.setStrikeOut(lf.StrikeOut != 0);

    const int height = lf.Height;
    int em;
    if (height < 0) em = -height;
    else if (height > 0) em = EmForCellHeight(font, height);
    else em = DefaultEmPixels(deviceDpi);
    font.setPixelSize(em);

    if (lf.Width != 0) {
        const double natural = WeightedAverageCharWidth(font);
        if (natural > 0) {
            const double stretch = 100.0 * std::abs(static_cast<int>(lf.Width)) / natural;
            font.setStretch(std::clamp(static_cast<int>(std::lround(stretch)), 1, 4000));
        }
    }
    return font;
}

QFont SystemQFont(int deviceDpi)
{
    LogFont lf;
    lf.Height = static_cast<int16_t>(std::clamp<long>(std::lround(16.0 * deviceDpi / 96.0), 1, 32767));
    lf.Weight = 700;
    lf.SetFace("System");
    return QFontFromLogFont(lf, deviceDpi);
}

double WeightedAverageCharWidth(const QFont& font)
{
    const QFontMetricsF m(font);
    double sum = 0;
    for (int i = 0; i < 26; ++i) sum += kCharWeights[i] * m.horizontalAdvance(QChar('a' + i));
    sum += kCharWeights[26] * m.horizontalAdvance(QChar(' '));
    return sum / 1000.0;
}

CellMetrics CellMetricsOf(const QFont& font)
{
    const QFontMetricsF m(font);
    return {static_cast<int>(std::lround(m.ascent())), static_cast<int>(std::lround(m.descent()))};
}

} // namespace tabulon
