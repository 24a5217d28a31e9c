#pragma once
// Lines of text drawn on raster images, kept as pictures of their ink. A label's texts come
// back on every label of a sheet, and blending the picture of a line costs a fraction of
// laying out and blending its glyphs again. The picture is Qt's own drawing of the line at
// the same fraction of a pixel, so placing it at whole pixels gives the glyphs' pixels.
// Making a picture costs more than drawing the line, so a line gets one when it comes back:
// the texts that change from label to label (serial numbers, database fields) never do.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

class QPaintDevice;

namespace tabulon {

class TextImageCache {
public:
    enum class Outcome { Drawn, NoInk, NotKept };

    // Draws text with its pen position at (x, baseline), painter being untransformed; NotKept
    // when the line is seen for the first time or too large to keep, and the caller draws it.
    // Without paint it keeps and forgets pictures as drawing would but draws nothing, for a
    // line that would fall outside what the painter may paint.
    Outcome Draw(QPainter& painter, uint32_t fontId, const QFont& font, const QString& text, QRgb colour,
                 double x, double baseline, bool paint = true);

    // Forgets which lines were seen and which pictures are kept, as a cache made anew would,
    // but not the pictures made: a page drawn band by band draws the same lines in each band,
    // and each band must keep and draw them as the first did.
    void Restart();

private:
    static constexpr size_t kCapacity = 48;
    static constexpr qint64 kMaxPixels = 1 << 20;        // of one picture
    static constexpr qint64 kMaxTotalPixels = 1 << 22;   // of all pictures kept
    struct Key {
        uint32_t fontId = 0;
        QRgb colour = 0;
        double fractionX = 0, fractionY = 0;  // of the pen position
        QPainter::RenderHints hints;
        QString text;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        QImage image;   // null: no ink
        QPoint offset;  // of the picture from the whole-pixel pen position
        uint64_t lastUse = 0;
    };

    // A line's picture as Make draws it, for a font (whose id changes when the cache restarts);
    // a null image with tooLarge when the line has none.
    struct Made {
        QFont font;
        Key key;  // its fontId left 0
        QImage image;
        QPoint offset;
        bool tooLarge = false;
        uint64_t lastUse = 0;
    };

    const Entry* Make(const Key& key, const QFont& font, const QPaintDevice* device);
    // The picture of the line as it is drawn, or as it was made before the last restart.
    const Made& Picture(const Key& key, const QFont& font, const QPaintDevice* device);
    qint64 Pixels() const;
    // True when a line of this hash was drawn lately without a picture; remembers it if not.
    bool SeenBefore(size_t hash);

    uint64_t clock_ = 0;
    std::vector<Entry> entries_;
    // The pictures made since the cache was made, the least lately used given up first; as
    // many pixels again as the entries may hold (they share most of them).
    std::vector<Made> made_;
    uint64_t madeClock_ = 0;
    std::array<size_t, 2 * kCapacity> seen_{};
    size_t nextSeen_ = 0;
};

} // namespace tabulon
