#pragma once
// A line of text shaped once: the advance that measures it and the glyphs that draw it come
// from the same shaping, so a text drawn after it was measured costs no second shaping.
#include <memory>

#include <QPointF>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;
class QTextLayout;

namespace tabulon {

class ShapedText {
public:
    ShapedText() = default;
    // The text in font as the painter of device would shape it (no device: the font's own).
    ShapedText(const QString& text, const QFont& font, const QPaintDevice* device);

    // The advance from the pen position to where the next text would start.
    double Width() const { return width_; }
    // Draws the glyphs with the pen at (x, baseline), in the painter's pen colour.
    void Draw(QPainter& painter, QPointF pen) const;

private:
    double width_ = 0;
    double ascent_ = 0;
    std::shared_ptr<const QTextLayout> layout_;  // none for an empty text
};

} // namespace tabulon
