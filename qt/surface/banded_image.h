#pragma once
// A white page picture drawn band by band. The page is one image of its whole size, so every
// drawing keeps the coordinates, the device size and the hatch grid it has on a picture of
// the page and puts the same pixels there; but only the band being drawn has memory. A
// 600-dpi Letter page is 135 MB of pixels, a band of it a few.
#include <cstddef>
#include <functional>

#include <QImage>

#include "qt/surface/qt_surface.h"

namespace tabulon {

class BandedImage {
public:
    // Paints the whole page on the surface it is given.
    using DrawPage = std::function<void(QtSurface&)>;
    // Takes the next row of the page (RGB32, the page's width); false stops the drawing.
    using TakeRow = std::function<bool(const QRgb* row)>;

    // The page's resolution is dpi (fonts are made for it); nothing has memory yet.
    BandedImage(int width, int height, double dpi);
    ~BandedImage();
    BandedImage(const BandedImage&) = delete;
    BandedImage& operator=(const BandedImage&) = delete;

    // True when the address space for the page could not be had.
    bool IsNull() const { return image_.isNull(); }

    // The rows of a band of about bytes of pixels that is whole pages of memory, so that its
    // memory moves on to the next band as it is (no fewer than a few hundred rows then).
    int BandRowsFor(size_t bytes) const;

    // Draws the page bandRows rows at a time, top to bottom: each band is made white and the
    // whole page drawn on the surface again, started afresh and painting only the band's
    // rows, so that every band sees the drawing exactly as the first did; then take gets the
    // band's rows, and their memory moves on to the next band or is given back. False when
    // take stopped it or the page could not be painted.
    bool Draw(int bandRows, const DrawPage& draw, const TakeRow& take);

private:
    // Done with rows top .. bottom - 1: their memory is the next band's (up to row next) or
    // given back.
    void MoveOn(int top, int bottom, int next);

    uchar* pixels_ = nullptr;
    size_t stride_ = 0;
    size_t bytes_ = 0;
    QImage image_;
};

} // namespace tabulon
