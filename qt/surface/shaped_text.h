#pragma once
// A line of text shaped once: the advance that measures it and the glyphs that draw it come
// from the same shaping, so a text drawn after it was measured costs no second shaping.
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;

namespace tabulon {

struct ShapedText {
    double width = 0;         // the advance from the pen position to the next line's start
    QList<QGlyphRun> glyphs;  // positions relative to the pen on the baseline
};

// The text in font as the painter of device would shape it (no device: the font's own).
ShapedText ShapeText(const QString& text, const QFont& font, const QPaintDevice* device);

// Draws shaped with the pen at (x, baseline), in the painter's pen colour.
void DrawShaped(QPainter& painter, const ShapedText& shaped, QPointF pen);

} // namespace tabulon
