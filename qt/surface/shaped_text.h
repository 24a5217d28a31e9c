#pragma once
// A line of text shaped once: the advance that measures it and the glyphs that draw it come
// from the same shaping, so a text drawn after it was measured costs no second shaping. A line
// of plain characters needs no shaping at all: it is measured from its font's advances and
// drawn as it stands.
#include <memory>

#include <QFont>
#include <QPointF>
#include <QString>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace tabulon {

class CharAdvances;

class ShapedText {
public:
    ShapedText() = default;
    // The text in font as the painter of device would shape it (no device: the font's own);
    // plain, when given, holds the font's advances on that device.
    ShapedText(const QString& text, const QFont& font, const QPaintDevice* device, CharAdvances* plain = nullptr);

    // The advance from the pen position to where the next text would start.
    double Width() const { return width_; }
    // Draws the glyphs with the pen at (x, baseline), in the painter's pen colour.
    void Draw(QPainter& painter, QPointF pen) const;

private:
    double width_ = 0;
    double ascent_ = 0;
    std::shared_ptr<const QTextLayout> layout_;  // none for an empty or a plain text
    // A plain text, drawn by the painter in its font.
    QString plainText_;
    QFont plainFont_;
};

} // namespace tabulon
