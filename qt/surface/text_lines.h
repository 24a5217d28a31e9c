#pragma once
// The lines of a multi-line text: broken at its line ends and, with word breaking, at the
// blanks before a word that would pass the box's right edge. A word wider than the box keeps
// a line of its own; with word breaking the blanks at a break or a line's end are dropped.
#include <functional>
#include <vector>

#include <QFontMetricsF>
#include <QString>

#include "qt/surface/shaped_text.h"

namespace tabulon {

struct TextLine {
    QString text;
    double width = 0;
    ShapedText shaped;  // the shaping that measured it, when it was kept for drawing
};

struct LineBreaking {
    bool singleLine = false;  // line ends do not break either
    bool wordBreak = false;
    double maxWidth = 0;      // no word breaking unless positive
    bool utf8 = false;        // the bytes are UTF-8, not Windows-1252 (TextLayoutCache)
};

std::vector<TextLine> BreakTextLines(const QString& text, const QFontMetricsF& metrics,
                                     const LineBreaking& breaking);
// The same with the widths from advance, which may remember what it measured.
std::vector<TextLine> BreakTextLines(const QString& text,
                                     const std::function<double(const QString&)>& advance,
                                     const LineBreaking& breaking);

} // namespace tabulon
