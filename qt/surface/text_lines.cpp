#include "qt/surface/text_lines.h"

namespace tabulon {

namespace {

using Advance = std::function<double(const QString&)>;

void AppendLine(std::vector<TextLine>& lines, const QString& text, const Advance& advance)
{
    lines.push_back({text, advance(text), {}});
}

void BreakAtBlanks(std::vector<TextLine>& lines, const QString& line, const Advance& advance,
                   double maxWidth)
{
    // A line that fits has no break to look for (its words are no wider than all of it),
    // and without blanks at its end none to drop: measuring it once saves measuring the
    // prefix up to every word.
    const double whole = advance(line);
    if (whole <= maxWidth && !line.endsWith(u' ')) {
        lines.push_back({line, whole, {}});
        return;
    }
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
            advance(line.mid(lineStart, wordEnd - lineStart)) > maxWidth) {
            AppendLine(lines, line.mid(lineStart, lastWordEnd - lineStart), advance);
            lineStart = wordStart;
        }
        lastWordEnd = wordEnd;
    }
    AppendLine(lines, lastWordEnd >= 0 ? line.mid(lineStart, lastWordEnd - lineStart) : line,
               advance);
}

} // namespace

std::vector<TextLine> BreakTextLines(const QString& text, const QFontMetricsF& metrics,
                                     const LineBreaking& breaking)
{
    const auto advance = [&metrics](const QString& t) { return metrics.horizontalAdvance(t); };
    return BreakTextLines(text, advance, breaking);
}

std::vector<TextLine> BreakTextLines(const QString& text, const Advance& advance,
                                     const LineBreaking& breaking)
{
    std::vector<TextLine> lines;
    if (breaking.singleLine) {
        QString joined = text;
        joined.remove(u'\r').remove(u'\n');
        AppendLine(lines, joined, advance);
        return lines;
    }
    const bool wordBreak = breaking.wordBreak && breaking.maxWidth > 0;
    qsizetype start = 0;
    for (qsizetype i = 0;; ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != u'\r' && text[i] != u'\n') continue;
        const QString line = text.mid(start, i - start);
        if (wordBreak) BreakAtBlanks(lines, line, advance, breaking.maxWidth);
        else AppendLine(lines, line, advance);
        if (end) break;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace tabulon
