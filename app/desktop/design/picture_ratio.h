#pragma once
// The device pixel ratio of the pictures the design window draws into: the widget's
// screen's, as a whole number, since the drawing surface counts whole device pixels to its
// own (a 150 % screen shows pictures of ratio 2, a little shrunk).
#include <algorithm>
#include <cmath>

#include <QWidget>

namespace tabulon::desktop {

inline qreal PictureRatio(const QWidget& widget)
{
    return std::max<qreal>(1, std::round(widget.devicePixelRatioF()));
}

} // namespace tabulon::desktop
