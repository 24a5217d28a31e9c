#pragma once
// A white image of a given size and resolution with a surface painting on it, and PNG output
// that records the resolution.
#include <string>

#include <QImage>

#include "core/base/file_system.h"
#include "qt/surface/qt_surface.h"

namespace tabulon {

QImage MakeWhiteImage(int width, int height, double dpi);
// Records dpi in image as its dots per metre, as a PNG of it keeps them.
void SetImageDpi(QImage& image, double dpi);

// The image is painted until surface.End(); read or save it after that.
struct ImageSurface {
    ImageSurface(int width, int height, double dpi);
    QImage image;
    QtSurface surface;
};

// Writes image as a PNG file whose resolution is dpi, replacing an old file at path whole
// or not at all. Empty when written, else the message: "<path>: the file cannot be
// written (<the system's reason>)."
std::string WritePng(const QImage& image, const std::string& path, double dpi,
                     FileSystem& files = DiskFileSystem());

} // namespace tabulon
