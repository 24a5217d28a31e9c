/*
 * Makes white page images that carry their resolution, and saves images as PNG through a device
 * that puts the new file in place only on Commit.
 */
#include "qt/surface/image_surface.h"

#include <cmath>

#include <QImageWriter>

#include "core/base/system_reason.h"
#include "qt/files/replacing_file_device.h"

namespace tabulon {

void SetImageDpi(QImage& image, double dpi)
{
    // Rounded to whole dots per metre: 300 dpi is 11811.02, stored as 11811.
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

std::string WritePng(const QImage& image, const std::string& path, double dpi, FileSystem& files)
{
    // Setting the resolution detaches this copy, so the caller's image keeps its own.
    QImage out = image;
    SetImageDpi(out, dpi);
    ReplacingFileDevice file(path, files);
    const std::string cannot = path + ": the file cannot be written.";
    if (!file.Begin()) return WithReason(cannot, file.ErrorText());
    QImageWriter writer(&file, "png");
    if (!writer.write(out)) {
        // A write that failed has the system's reason; anything else is the encoder's.
        const std::string reason = file.Failed() ? file.ErrorText() : writer.errorString().toStdString();
        file.Cancel();
        return WithReason(cannot, reason);
    }
    // Encoding without an error isn't enough: success is reported only once Commit has worked too.
    if (!file.Commit()) return WithReason(cannot, file.ErrorText());
    return {};
}

} // namespace tabulon
