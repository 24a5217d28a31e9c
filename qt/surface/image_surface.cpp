#include "qt/surface/image_surface.h"

#include <cmath>

#include <QImageWriter>

namespace tabulon {

void SetImageDpi(QImage& image, double dpi)
{
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

QImage MakeWhiteImage(int width, int height, double dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    SetImageDpi(image, dpi);
    return image;
}

ImageSurface::ImageSurface(int width, int height, double dpi)
    : image(MakeWhiteImage(width, height, dpi)), surface(image)
{
}

std::string WritePng(const QImage& image, const std::string& path, double dpi)
{
    QImage out = image;
    SetImageDpi(out, dpi);
    QImageWriter writer(QString::fromStdString(path), "png");
    if (!writer.write(out)) return writer.errorString().toStdString();
    return {};
}

} // namespace tabulon
