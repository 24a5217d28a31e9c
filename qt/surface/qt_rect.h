#pragma once
// Device rectangles (right and bottom edges excluded) as Qt rectangles.
#include <algorithm>

#include <QRect>

#include "core/base/rect.h"

namespace tabulon {

// An inverted rectangle becomes an empty one.
inline QRect QRectFromIntRect(const IntRect& r)
{
    return QRect(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
}

} // namespace tabulon
