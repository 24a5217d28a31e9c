/*
 * Reads the root element's width and height, without parsing the rest of the drawing, and converts
 * them to CSS pixels; both must convert, or there is no size.
 */
#include "qt/picture/svg_size.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace tabulon {
namespace {

// A length with an optional absolute unit in pixels; nothing for relative units.
std::optional<double> Pixels(const QString& text)
{
    // The whole text must match: a number without a sign, then at most one of these units. A
    // percentage, an em length or the empty text of a missing attribute does not.
    static const QRegularExpression length(
        QStringLiteral(R"(^\s*([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*(px|in|cm|mm|pt|pc)?\s*$)"));
    const QRegularExpressionMatch m = length.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const double value = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    // No unit and px both keep the factor 1. 25.4mm gives 25.4 * 96 / 25.4 = 96, and 36pt gives 36
    // * 96 / 72 = 48.
    double perUnit = 1.0;
    if (unit == QLatin1String("in")) perUnit = 96.0;
    else if (unit == QLatin1String("cm")) perUnit = 96.0 / 2.54;
    else if (unit == QLatin1String("mm")) perUnit = 96.0 / 25.4;
    else if (unit == QLatin1String("pt")) perUnit = 96.0 / 72.0;
    else if (unit == QLatin1String("pc")) perUnit = 16.0;
    if (!(value > 0)) return std::nullopt;
    return value * perUnit;
}

} // namespace

std::optional<QSizeF> SvgDeclaredSize(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("svg")) return std::nullopt;
    const auto width = Pixels(xml.attributes().value(QLatin1String("width")).toString());
    const auto height = Pixels(xml.attributes().value(QLatin1String("height")).toString());
    if (!width || !height) return std::nullopt;
    return QSizeF(*width, *height);
}

} // namespace tabulon
