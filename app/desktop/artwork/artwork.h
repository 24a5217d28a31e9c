#pragma once
// The program's pictures from its resources: the button pictures and the bars' bitmaps by
// their ids, the tool cursors by name, the icon and the splash picture.
#include <string_view>

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace tabulon::desktop {

// Registers the pictures compiled into the library; every function below calls it.
void InitArtwork();

// The colours the bars draw in: one fixed palette, whatever the desktop's theme.
const QPalette& BarPalette();
QColor BarFace();       // the button face
QColor BarHighlight();  // the lit edge
QColor BarShadow();     // the shaded edge
QColor BarText();

// A bar bitmap or button picture by id (1280, 1281, 1702, 1463, the pictures of the button
// sets), in RGB32 with its greys in the bar palette's colours; a null image for an unknown id.
QImage BarBitmap(int id);

// A tool cursor by its resource name ("PenCursor", "ZoomRectCursor" ...); the arrow for a name
// the program does not have.
QCursor ToolCursor(std::string_view name);
bool HasToolCursor(std::string_view name);

// "LABELICON" in every size drawn for it.
QIcon ProgramIcon();
QPixmap SplashPicture();

} // namespace tabulon::desktop
