#pragma once
// A decoded clip-art picture as the Qt image library keeps it: a raster, or vectors that
// paint themselves with a QPainter so that they stay vectors on PDFs and printers.
#include <cstdint>
#include <memory>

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
// once however many labels show it; on any other surface through DrawRaster.
class RasterPicture final : public QtPicture {
public:
    explicit RasterPicture(TRasterImage image);
    TBitmapHeader NaturalSize() const override { return {image_.width, image_.height}; }
    void Draw(Surface& surface, const IntRect& dest) const override;

private:
    TRasterImage image_;
    QImage view_;  // image_'s pixels, not a copy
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
