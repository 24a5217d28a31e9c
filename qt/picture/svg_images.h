#pragma once
// The pictures an SVG drawing pulls in through its image elements. Qt's renderer would open
// any file an image names; a drawing may show only pictures it carries itself (data: URLs)
// and files in its own directory or below it, and only raster pictures: an SVG shown through
// an image element would be read without these rules. The pictures are handed to the
// renderer as data: URLs, so the renderer opens no file at all; every other image element
// is left out, and so are style sheets linked by an xml-stylesheet instruction.
#include <optional>
#include <string>

#include <QByteArray>

namespace tabulon {

// The drawing with every image's reference a data: URL or the image gone. directory is the
// drawing's own (empty: the drawing came from no file, so it may hold data: URLs only). The
// drawing comes back unchanged when it names no other file; nothing when it does not parse.
std::optional<QByteArray> SvgWithOwnImagesOnly(const QByteArray& svg, const std::string& directory);

} // namespace tabulon
