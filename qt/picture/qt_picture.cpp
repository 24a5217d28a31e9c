/*
 * Draws decoded pictures onto a Surface: with Qt's painter when it is a QtSurface, through
 * DrawRaster otherwise. A raster is prepared once, in its constructor, as a QImage over its pixels
 * and, for black and white alone, a one-bit copy; Draw then picks between them by the kind of
 * paint engine. Vectors paint straight into the target box, or into a temporary image of its size
 * that is passed on as a raster.
 */
#include "qt/picture/qt_picture.h"

#include <algorithm>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include "qt/picture/jpeg_pass_through.h"
#include "qt/picture/raster_conversion.h"
#include "qt/surface/qt_rect.h"
#include "qt/surface/qt_surface.h"

namespace tabulon {
namespace {

constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// Compares whole pixels, alpha included, so a transparent black pixel (0x00000000) makes the
// answer false and the one-bit copy never has to stand for transparency.
bool BlackAndWhite(const TRasterImage& image)
{
    return std::all_of(image.argb.begin(), image.argb.end(), [](uint32_t px) { return px == kBlack || px == kWhite; });
}

// {10, 8, 2, 3} becomes {2, 3, 10, 8}, so swapped corners name the same box and do not mirror the
// picture.
IntRect Ordered(const IntRect& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

} // namespace

RasterPicture::RasterPicture(TRasterImage image, std::vector<uint8_t> jpeg)
    : image_(std::move(image)), jpeg_(std::move(jpeg))
{
    // With fewer pixels than the size calls for, view_ stays null and Draw paints nothing on a Qt
    // surface.
    if (image_.width > 0 && image_.height > 0 &&
        image_.argb.size() >= size_t(image_.width) * size_t(image_.height)) {
        // An opaque picture as one without alpha, which the PDF engine stores without a mask
        // and encodes as it is.
        const bool opaque = std::all_of(image_.argb.begin(), image_.argb.end(), [](uint32_t px) { return AlphaOf(px) == 0xFF; });
        // view_ borrows image_'s buffer, so image_.argb must not be resized or replaced while
        // view_ is in use.
        view_ = QImage(reinterpret_cast<const uchar*>(image_.argb.data()), image_.width, image_.height,
                       qsizetype(image_.width) * 4, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        // A JPEG holds no alpha, so passing the file through would lose the transparency.
        if (!opaque) jpeg_.clear();
        if (BlackAndWhite(image_)) {
            // Qt's PDF engine stores a one-bit image of exactly black and white as one.
            bilevel_ = view_.convertToFormat(QImage::Format_Mono, {kBlack, kWhite}, Qt::ThresholdDither);
        }
    }
}

void RasterPicture::Draw(Surface& surface, const IntRect& dest) const
{
    auto* qt = dynamic_cast<QtSurface*>(&surface);
    if (qt == nullptr) {
        surface.DrawRaster(image_, dest);
        return;
    }
    const IntRect d = Ordered(dest);
    if (view_.isNull() || d.Width() == 0 || d.Height() == 0) return;
    QPainter& painter = qt->Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    const QPaintEngine* engine = painter.paintEngine();
    const bool vector = engine != nullptr && engine->type() != QPaintEngine::Raster;
    // Without such a device, or when it declines the offer, the lossless hint set above stays in
    // force.
    if (vector && !jpeg_.empty()) {
        if (JpegPassThroughDevice* through = JpegPassThroughFor(painter.device())) {
            if (engineJpeg_.isEmpty()) engineJpeg_ = PdfEngineJpeg(view_);
            // Drawn with loss, the engine writes its JPEG, which the device swaps for ours.
            if (through->Offer(engineJpeg_, jpeg_)) painter.setRenderHint(QPainter::LosslessImageRendering, false);
        }
    }
    painter.drawImage(QRectF(QRectFromIntRect(d)), vector && !bilevel_.isNull() ? bilevel_ : view_);
    painter.restore();
}

void VectorPicture::Draw(Surface& surface, const IntRect& dest) const
{
    const IntRect d = Ordered(dest);
    if (d.Width() == 0 || d.Height() == 0) return;
    if (auto* qt = dynamic_cast<QtSurface*>(&surface)) {
        QPainter& painter = qt->Painter();
        const QRectF target(QRectFromIntRect(d));
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        // A picture may draw beyond its own frame; the box is all it gets.
        painter.setClipRect(target, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        Paint(painter, target);
        painter.restore();
        return;
    }
    // Multiplied in 64 bits, since 70000 by 70000 is 4,900,000,000 and would wrap in 32. A box
    // over the limit is left undrawn.
    if (uint64_t(d.Width()) * uint64_t(d.Height()) > kMaxPicturePixels) return;
    QImage image(d.Width(), d.Height(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    // A new QImage's pixels are uninitialised, and the vectors may not cover them all.
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is read for DrawRaster.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        Paint(painter, QRectF(0, 0, d.Width(), d.Height()));
    }
    surface.DrawRaster(RasterFromQImage(image), d);
}

} // namespace tabulon
