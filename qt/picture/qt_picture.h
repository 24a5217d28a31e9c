#pragma once
// A decoded clip-art picture as the Qt image library keeps it: a raster, or vectors that
// paint themselves with a QPainter so that they stay vectors on PDFs and printers.
#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QRectF>

#include "core/base/rect.h"
#include "core/picture/image_library.h"
#include "core/surface/raster_image.h"

class QPainter;

namespace tabulon {

class Surface;

class QtPicture {
public:
    virtual ~QtPicture() = default;
    // In pixels; vectors at 96 per inch, the screen's at 100 %.
    virtual TBitmapHeader NaturalSize() const = 0;
    // Stretched into dest (device pixels, corners in any order).
    virtual void Draw(Surface& surface, const IntRect& dest) const = 0;
};

// What decoding a picture file gives: the picture, or an ImageError code.
struct PictureDecodeResult {
    int32_t error = 0;
    std::shared_ptr<const QtPicture> picture;
};

// On a Qt surface drawn as one and the same QImage every time, so a PDF holds the picture
// once however many labels show it, as a one-bit image when it is black and white alone; on
// any other surface through DrawRaster.
class RasterPicture final : public QtPicture {
public:
    // jpeg: the picture's file when it is a JPEG a PDF may hold as it is (jpeg_pass_through.h).
    explicit RasterPicture(TRasterImage image, std::vector<uint8_t> jpeg = {});
    TBitmapHeader NaturalSize() const override { return {image_.width, image_.height}; }
    void Draw(Surface& surface, const IntRect& dest) const override;

private:
    TRasterImage image_;
    QImage view_;  // image_'s pixels, not a copy
    // A picture of black and white alone at one bit a pixel, for PDFs and printers.
    QImage bilevel_;
    std::vector<uint8_t> jpeg_;
    // The PDF engine's own JPEG of view_, made at the first PDF that could hold jpeg_.
    mutable QByteArray engineJpeg_;
};

// Vectors: on a Qt surface painted with its painter at the device's resolution, on any other
// surface as a raster of the target size.
class VectorPicture : public QtPicture {
public:
    void Draw(Surface& surface, const IntRect& dest) const override;

protected:
    // Paints the picture stretched into target.
    virtual void Paint(QPainter& painter, const QRectF& target) const = 0;
};

} // namespace tabulon
