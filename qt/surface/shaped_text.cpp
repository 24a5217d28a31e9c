#include "qt/surface/shaped_text.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include "qt/surface/char_advances.h"

namespace tabulon {

ShapedText::ShapedText(const QString& text, const QFont& font, const QPaintDevice* device, CharAdvances* plain)
{
    if (text.isEmpty()) return;
    if (plain) {
        if (const std::optional<double> width = plain->Of(text)) {
            width_ = *width;
            plainText_ = text;
            plainFont_ = font;
            return;
        }
    }
    // The paint device's own font resolution, so the glyphs stand where drawText puts them.
    auto layout = std::make_shared<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    layout->endLayout();
    if (!line.isValid()) return;
    width_ = line.horizontalAdvance();
    ascent_ = line.ascent();
    layout_ = std::move(layout);
}

void ShapedText::Draw(QPainter& painter, QPointF pen) const
{
    if (!plainText_.isEmpty()) {
        // Setting a font makes the painter look for its font engine again at the next text.
        if (painter.font() != plainFont_) painter.setFont(plainFont_);
        painter.drawText(pen, plainText_);
        return;
    }
    // The layout's line stands with its top at the origin and its baseline an ascent below.
    if (layout_) layout_->draw(&painter, QPointF(pen.x(), pen.y() - ascent_));
}

} // namespace tabulon
