#pragma once
// Record colours (0x00BBGGRR) as Qt colours and back.
#include <QColor>

#include "core/base/colour.h"

namespace tabulon {

inline QColor QColorFromColorRef(TColorRef c)
{
    return QColor(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                  static_cast<int>(BlueOf(c)));
}

inline TColorRef ColorRefFromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

} // namespace tabulon
