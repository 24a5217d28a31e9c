#include "qt/surface/text_lines.h"

namespace tabulon {

namespace {

void AppendLine(std::vector<TextLine>& lines, const QString& text, const QFontMetricsF& metrics)
{
    lines.push_back({text, metrics.horizontalAdvance(text)});
}

void BreakAtBlanks(std::vector<TextLine>& lines, const QString& line, const QFontMetricsF& metrics,
                   double maxWidth)
{
    const qsizetype n = line.size();
    qsizetype lineStart = 0;
    qsizetype lastWordEnd = -1;  // end of the current line's last word, -1 before the first
    qsizetype i = 0;
    while (i < n) {
        while (i < n && line[i] == u' ') ++i;
        if (i == n) break;
        const qsizetype wordStart = i;
        while (i < n && line[i] != u' ') ++i;
        const qsizetype wordEnd = i;
        if (lastWordEnd >= 0 &&
            metrics.horizontalAdvance(line.mid(lineStart, wordEnd - lineStart)) > maxWidth) {
            AppendLine(lines, line.mid(lineStart, lastWordEnd - lineStart), metrics);
            lineStart = wordStart;
        }
        lastWordEnd = wordEnd;
    }
    AppendLine(lines, lastWordEnd >= 0 ? line.mid(lineStart, lastWordEnd - lineStart) : line, metrics);
}

} // namespace

std::vector<TextLine> BreakTextLines(const QString& text, const QFontMetricsF& metrics,
                                     const LineBreaking& breaking)
{
    std::vector<TextLine> lines;
    if (breaking.singleLine) {
        QString joined = text;
        joined.remove(u'\r').remove(u'\n');
        AppendLine(lines, joined, metrics);
        return lines;
    }
    const bool wordBreak = breaking.wordBreak && breaking.maxWidth > 0;
    qsizetype start = 0;
    for (qsizetype i = 0;; ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != u'\r' && text[i] != u'\n') continue;
        const QString line = text.mid(start, i - start);
        if (wordBreak) BreakAtBlanks(lines, line, metrics, breaking.maxWidth);
        else AppendLine(lines, line, metrics);
        if (end) break;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace tabulon
