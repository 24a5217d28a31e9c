#pragma once
// The image library: what the program asks of whatever decodes its clip-art pictures. Four
// calls with fixed meanings, after the library's entry points: open a picture file (a
// handle, or a negative error code), its natural size, drawing it stretched onto a surface,
// releasing it. Implementations decide the formats and how they decode them.
#include <cstdint>
#include <string>

namespace tabulon {

class Surface;

// The two values the program reads from a picture's header.
struct TBitmapHeader {
    int32_t Width = 0;   // pixels
    int32_t Height = 0;
};

class ImageLibrary {
public:
    virtual ~ImageLibrary() = default;

    // "IMG_decompress_bitmap": reads and decodes the picture file. A handle >= 0, or one of
    // the ImageError codes (-1 to -14).
    virtual int32_t DecompressBitmap(const std::string& path) = 0;
    // "IMGLOW_get_bitmap_header": the natural size; zeros for a handle that is not open.
    virtual TBitmapHeader GetBitmapHeader(int32_t handle) = 0;
    // "IMG_display_bitmap": draws the picture stretched into the rectangle x, y, width,
    // height of the surface (device pixels).
    virtual void DisplayBitmap(int32_t handle, Surface& surface, int32_t x, int32_t y,
                               int32_t width, int32_t height) = 0;
    // "IMG_delete_bitmap": releases the picture; the handle is not valid afterwards.
    virtual void DeleteBitmap(int32_t handle) = 0;
};

} // namespace tabulon
