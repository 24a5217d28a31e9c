/*
 * Serves pictures from the compiled-in Qt resources and the fixed palette the bars are drawn with.
 * Every picture lookup passes through InitArtwork first, the cursor functions by way of
 * CursorHotSpots. BarBitmap recolours its pictures with BarFace and BarShadow, so bitmaps and
 * drawn bars share the same greys. The palette and the hot spot table are built on first use and
 * then kept.
 */
#include "app/desktop/artwork/artwork.h"

#include <QFile>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QTextStream>

// Q_INIT_RESOURCE does not work inside a namespace, so this wrapper stands at global scope.
static void RegisterPictures() { Q_INIT_RESOURCE(tabulon); }

namespace tabulon::desktop {

namespace {
struct HotSpots {
    QHash<QString, QPoint> spots;
    HotSpots()
    {
        QFile f(QStringLiteral(":/cursors/hotspots.txt"));
        if (!f.open(QIODevice::ReadOnly)) return;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A line "Name 4 12" puts the hot spot of Name at x 4, y 12. Lines that begin with #
            // or do not have three parts are passed over; a number that cannot be parsed becomes
            // 0.
            if (parts.size() == 3 && !parts[0].startsWith(QLatin1Char('#'))) {
                spots.insert(parts[0], QPoint(parts[1].toInt(), parts[2].toInt()));
            }
        }
    }
};

const HotSpots& CursorHotSpots()
{
    // Has to come before the table is made: the constructor reads a resource file, and a table
    // built without it would stay empty for the rest of the run.
    InitArtwork();
    static const HotSpots spots;
    return spots;
}
} // namespace

void InitArtwork()
{
    static const bool done = [] {
        RegisterPictures();
        return true;
    }();
    (void)done;
}

const QPalette& BarPalette()
{
    static const QPalette palette = [] {
        // The factory hands over ownership, or null when it has no such style. The palette is a
        // copy, so the style can be deleted at once.
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QPalette p = fusion ? fusion->standardPalette() : QPalette(QColor(0xEF, 0xEF, 0xEF));
        delete fusion;
        return p;
    }();
    return palette;
}

QColor BarFace() { return BarPalette().color(QPalette::Active, QPalette::Button); }
QColor BarHighlight() { return BarPalette().color(QPalette::Active, QPalette::Light); }
QColor BarShadow() { return BarPalette().color(QPalette::Active, QPalette::Dark); }
QColor BarText() { return BarPalette().color(QPalette::Active, QPalette::ButtonText); }

QImage BarBitmap(int id)
{
    InitArtwork();
    QString path = QStringLiteral(":/bars/%1.png").arg(id);
    // The two folders share one range of ids; a picture in bars hides one of the same id in
    // buttons.
    if (!QFile::exists(path)) path = QStringLiteral(":/buttons/%1.png").arg(id);
    QImage image(path);
    if (image.isNull()) return image;
    // RGB32 stores each pixel as one QRgb with full alpha, which the cast and the exact
    // comparisons below depend on.
    image = image.convertToFormat(QImage::Format_RGB32);
    // The pictures are drawn on the classic light grey face; they take the bar's own greys.
    const QRgb silver = qRgb(192, 192, 192), grey = qRgb(128, 128, 128);
    const QRgb face = BarFace().rgb(), shadow = BarShadow().rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == silver) {
                line[x] = face;
            } else if (line[x] == grey) {
                line[x] = shadow;
            }
        }
    }
    return image;
}

bool HasToolCursor(std::string_view name)
{
    return CursorHotSpots().spots.contains(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

QCursor ToolCursor(std::string_view name)
{
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const auto& spots = CursorHotSpots().spots;
    const auto it = spots.find(key);
    // The hot spot table decides which names exist: a picture without an entry there still gives
    // the arrow.
    if (it == spots.end()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap(QStringLiteral(":/cursors/%1.png").arg(key)), it->x(), it->y());
}

QIcon ProgramIcon()
{
    InitArtwork();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/labelicon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QPixmap SplashPicture()
{
    InitArtwork();
    return QPixmap(QStringLiteral(":/splash.png"));
}

} // namespace tabulon::desktop
