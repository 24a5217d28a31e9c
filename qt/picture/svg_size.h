#pragma once
// The size an SVG drawing asks for, in pixels at 96 per inch (CSS pixels): the root element's
// width and height with their units. Qt's renderer counts physical units at 90 per inch,
// which would make an inch-wide drawing 90 pixels wide.
#include <optional>

#include <QByteArray>
#include <QSizeF>

namespace tabulon {

// Nothing when the root element gives no absolute width or height (a drawing sized by its
// view box, or in percent).
std::optional<QSizeF> SvgDeclaredSize(const QByteArray& svg);

} // namespace tabulon
