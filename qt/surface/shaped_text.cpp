#include "qt/surface/shaped_text.h"

#include <QFont>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

namespace tabulon {

ShapedText ShapeText(const QString& text, const QFont& font, const QPaintDevice* device)
{
    ShapedText shaped;
    if (text.isEmpty()) return shaped;
    // The paint device's own font resolution, so the glyphs stand where drawText puts them.
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return shaped;
    shaped.width = line.horizontalAdvance();
    shaped.glyphs = line.glyphRuns();
    // The layout puts the baseline at the line's ascent; the pen stands on it at 0.
    const double ascent = line.ascent();
    for (QGlyphRun& run : shaped.glyphs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p.ry() -= ascent;
        run.setPositions(positions);
    }
    return shaped;
}

void DrawShaped(QPainter& painter, const ShapedText& shaped, QPointF pen)
{
    for (const QGlyphRun& run : shaped.glyphs) painter.drawGlyphRun(pen, run);
}

} // namespace tabulon
