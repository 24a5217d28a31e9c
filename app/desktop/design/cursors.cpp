/*
 * Turns the core's cursor names into Qt cursors. CursorFor gives general shapes such as arrows and
 * sizing handles a stock Qt cursor, and sends most tools to the local ToolCursor, which loads a
 * picture from the resources. The resources are not registered here; until that has happened, tool
 * names give the crosshair.
 */
#include "app/desktop/design/cursors.h"

#include <QFile>
#include <QPixmap>

namespace tabulon::desktop {

namespace {

// A tool's own picture from the program's resources (":/cursors/NAME.png", hot spot in the
// middle), or the crosshair when there is none.
QCursor ToolCursor(const char* name)
{
    const QString path = QStringLiteral(":/cursors/%1.png").arg(QLatin1String(name));
    if (QFile::exists(path)) {
        const QPixmap picture(path);
        // The hot spot is halved in whole pixels: a 32 by 32 picture gets 16,16, and so does one
        // of 33 by 33. A file that exists but does not load falls through to the crosshair.
        if (!picture.isNull()) return QCursor(picture, picture.width() / 2, picture.height() / 2);
    }
    return QCursor(Qt::CrossCursor);
}

} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a name added
// without a case. A value outside the list gets the arrow at the end.
QCursor CursorFor(TCursorName name)
{
    switch (name) {
    case TCursorName::Arrow: return QCursor(Qt::ArrowCursor);
    // Qt names the diagonals after slashes: FDiag runs from top left to bottom right, BDiag from
    // bottom left to top right.
    case TCursorName::SizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case TCursorName::SizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case TCursorName::SizeNS: return QCursor(Qt::SizeVerCursor);
    case TCursorName::SizeWE: return QCursor(Qt::SizeHorCursor);
    case TCursorName::SizeAll: return QCursor(Qt::SizeAllCursor);
    // The string is the picture's file name without its ending, and this one has no "Cursor"
    // suffix.
    case TCursorName::World: return ToolCursor("World");
    case TCursorName::ZoomRect: return ToolCursor("ZoomRectCursor");
    case TCursorName::Pen: return ToolCursor("PenCursor");
    case TCursorName::Choose: return QCursor(Qt::PointingHandCursor);
    case TCursorName::HVLine: return ToolCursor("HVLineCursor");
    case TCursorName::Line: return ToolCursor("LineCursor");
    case TCursorName::Ruler: return ToolCursor("RulerCursor");
    case TCursorName::Square: return ToolCursor("SquareCursor");
    case TCursorName::RoundRect: return ToolCursor("RoundRectCursor");
    case TCursorName::Rect: return ToolCursor("RectCursor");
    case TCursorName::BRect: return ToolCursor("BRectCursor");
    case TCursorName::Circle: return ToolCursor("CircleCursor");
    case TCursorName::Ellipse: return ToolCursor("EllipseCursor");
    case TCursorName::Text: return QCursor(Qt::IBeamCursor);
    case TCursorName::Address: return ToolCursor("AddressCursor");
    case TCursorName::Bcode: return ToolCursor("BcodeCursor");
    case TCursorName::Arc: return ToolCursor("ArcCursor");
    case TCursorName::Parabola: return ToolCursor("ParabolaCursor");
    case TCursorName::Polygon: return ToolCursor("PolygonCursor");
    case TCursorName::Paste: return ToolCursor("PasteCursor");
    case TCursorName::DBfield: return ToolCursor("DBfieldCursor");
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace tabulon::desktop
