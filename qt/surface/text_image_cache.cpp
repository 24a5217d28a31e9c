/*
 * Draws repeated lines of text from pictures of their ink. Draw looks for an entry with the same
 * key; a line without one is first only remembered by its hash, and on its return Make gives it an
 * entry from Picture. Picture keeps its own list, which outlives Restart, so a restarted cache
 * goes through the same steps without rendering again. Each list drops its least recently used
 * pictures, by a clock of its own.
 */
#include "qt/surface/text_image_cache.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintDevice>

namespace tabulon {

namespace {

constexpr QPainter::RenderHint kHints[] = {
    QPainter::Antialiasing, QPainter::TextAntialiasing, QPainter::SmoothPixmapTransform,
    QPainter::VerticalSubpixelPositioning, QPainter::LosslessImageRendering,
};

// The smallest rectangle holding every pixel with ink; null for none.
QRect InkRect(const QImage& image)
{
    // Starting values that the first row with ink replaces. Rows are read as 32-bit pixels, and a
    // pixel without ink must be exactly 0, as in a premultiplied image filled with transparent.
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0) ++first;
        if (first == image.width()) continue;
        // Needs no lower bound, since the row is known to have ink at first.
        int last = image.width() - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

TextImageCache::Outcome TextImageCache::Draw(QPainter& painter, uint32_t fontId, const QFont& font,
                                             const QString& text, QRgb colour, double x, double baseline,
                                             bool paint)
{
    ++clock_;
    // Floor, not truncation, keeps the fraction from 0 up to 1 for negative positions too: -0.25
    // becomes -1 and 0.75.
    const double wholeX = std::floor(x), wholeY = std::floor(baseline);
    Key key{fontId, colour, x - wholeX, baseline - wholeY, painter.renderHints(), text};
    const Entry* entry = nullptr;
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.lastUse = clock_;
            entry = &e;
            break;
        }
    }
    if (!entry) {
        const size_t hash = qHashMulti(0, key.fontId, key.colour, key.fractionX, key.fractionY, key.text);
        // Two lines sharing a hash only earn a picture one drawing early; entries are matched by
        // the full key, so the wrong text is not drawn.
        if (!SeenBefore(hash)) return Outcome::NotKept;
        entry = Make(key, font, painter.device());
    }
    if (!entry) return Outcome::NotKept;
    if (entry->image.isNull()) return Outcome::NoInk;
    if (paint) painter.drawImage(QPoint(int(wholeX) + entry->offset.x(), int(wholeY) + entry->offset.y()), entry->image);
    return Outcome::Drawn;
}

const TextImageCache::Entry* TextImageCache::Make(const Key& key, const QFont& font, const QPaintDevice* device)
{
    const Made& made = Picture(key, font, device);
    if (made.tooLarge) return nullptr;
    Entry entry;
    entry.key = key;
    // QImage shares its pixels between copies, so the entry and the made picture hold one buffer.
    entry.image = made.image;
    entry.offset = made.offset;
    entry.lastUse = clock_;
    const qint64 pixels = qint64(entry.image.width()) * entry.image.height();
    // Room for it: the least recently drawn pictures go.
    while (!entries_.empty() && (entries_.size() >= kCapacity || Pixels() + pixels > kMaxTotalPixels)) {
        entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                        [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
    }
    entries_.push_back(std::move(entry));
    return &entries_.back();
}

const TextImageCache::Made& TextImageCache::Picture(const Key& key, const QFont& font, const QPaintDevice* device)
{
    ++madeClock_;
    Key anyFont = key;
    // The id is left out and the font itself compared, so a picture is found again under a new id.
    anyFont.fontId = 0;
    for (Made& m : made_) {
        if (m.key == anyFont && m.font == font) {
            m.lastUse = madeClock_;
            return m;
        }
    }
    Made made;
    made.font = font;
    made.key = anyFont;
    made.lastUse = madeClock_;
    // Stays true unless an attempt below succeeds, and is stored even then, so a line that cannot
    // be kept is not rendered again while its record lasts.
    made.tooLarge = true;
    const QFontMetricsF metrics(font);
    // The glyphs' own boxes and the cell, where underline and strike-out lie; a margin for
    // the antialiased edges. Ink on the picture's border would mean it was cut off.
    const QRectF cell(0, -metrics.ascent(), metrics.horizontalAdvance(key.text), metrics.ascent() + metrics.descent());
    const QRectF bounds = metrics.boundingRect(key.text).united(cell);
    // The second, wider margin is tried only when ink touched the border; a height of 18.2 makes
    // it 23.
    for (int margin : {4, 4 + int(std::ceil(metrics.height()))}) {
        const int left = int(std::floor(bounds.left())) - margin, top = int(std::floor(bounds.top())) - margin;
        const int width = int(std::ceil(bounds.right())) + margin - left, height = int(std::ceil(bounds.bottom())) + margin - top;
        if (qint64(width) * height > kMaxPixels) break;

        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) break;
        if (device) {
            // The same resolution, so the font is realised as it is on the device.
            picture.setDotsPerMeterX(int(std::lround(device->logicalDpiX() / 0.0254)));
            picture.setDotsPerMeterY(int(std::lround(device->logicalDpiY() / 0.0254)));
        }
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            // Each hint is set on or off explicitly, because a new painter starts with some of its
            // own.
            for (QPainter::RenderHint hint : kHints) p.setRenderHint(hint, key.hints.testFlag(hint));
            p.setFont(font);
            p.setPen(QColor::fromRgb(key.colour));
            p.drawText(QPointF(key.fractionX - left, key.fractionY - top), key.text);
        }
        const QRect ink = InkRect(picture);
        if (!ink.isNull() && (ink.left() == 0 || ink.top() == 0 || ink.right() == width - 1 || ink.bottom() == height - 1)) {
            continue;
        }
        made.tooLarge = false;
        if (!ink.isNull()) {
            made.image = ink == picture.rect() ? picture : picture.copy(ink);
            // Left -5 with ink starting at column 4 gives an offset of -1 from the whole-pixel pen
            // position.
            made.offset = QPoint(left + ink.left(), top + ink.top());
        }
        break;
    }
    const qint64 pixels = qint64(made.image.width()) * made.image.height();
    const auto madePixels = [this] {
        qint64 sum = 0;
        for (const Made& m : made_) sum += qint64(m.image.width()) * m.image.height();
        return sum;
    };
    // The new picture is not in the list yet, so the loop cannot drop it; the returned reference
    // holds until the list next changes.
    while (!made_.empty() && (made_.size() >= 2 * kCapacity || madePixels() + pixels > kMaxTotalPixels)) {
        made_.erase(std::min_element(made_.begin(), made_.end(),
                                     [](const Made& a, const Made& b) { return a.lastUse < b.lastUse; }));
    }
    made_.push_back(std::move(made));
    return made_.back();
}

// Leaves made_ and madeClock_ alone. With one clock for both lists, setting it back to 0 would
// make old pictures look the most recently used.
void TextImageCache::Restart()
{
    clock_ = 0;
    entries_.clear();
    seen_.fill(0);
    nextSeen_ = 0;
}

// The hashes form a ring of 2 * kCapacity, 96 places, where a new one overwrites the oldest.
// Finding a hash does not renew its place, so a line is forgotten after 96 newer ones.
bool TextImageCache::SeenBefore(size_t hash)
{
    if (std::find(seen_.begin(), seen_.end(), hash) != seen_.end()) return true;
    seen_[nextSeen_] = hash;
    nextSeen_ = (nextSeen_ + 1) % seen_.size();
    return false;
}

qint64 TextImageCache::Pixels() const
{
    qint64 sum = 0;
    for (const Entry& e : entries_) sum += qint64(e.image.width()) * e.image.height();
    return sum;
}

} // namespace tabulon
