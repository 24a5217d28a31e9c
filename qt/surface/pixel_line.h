#pragma once
// The pixels of a one-pixel line on a raster image, stepped from its start towards its end
// and leaving the end out, whichever way it runs: connected lines then touch every pixel
// once, as XOR and NOT drawing needs. (Qt's own thin lines leave out the end with the larger
// coordinate instead, which doubles or drops corners of a line drawn backwards.)
#include <QList>
#include <QPolygon>

#include "core/base/rect.h"

namespace tabulon {

// dashes: lengths in pixels, dash and gap alternately, restarting at the line's start;
// empty for a solid line.
QPolygon PixelLine(IntPoint from, IntPoint to, const QList<qreal>& dashes);

} // namespace tabulon
