#pragma once
// A PNG file written a row at a time, so that a page need not be held whole to be saved.
// It is written through libpng with the choices Qt's own PNG writer makes (the colour types,
// the palette, the resolution chunk, libpng's default compression), so the file has the
// bytes QImage::save gives the whole picture in the same format.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/file_system.h"

struct png_struct_def;
struct png_info_def;

namespace tabulon {

enum class PngPixels {
    Rgb,   // rows of RGB32 pixels, as QImage::Format_RGB32 holds them
    Grey,  // a byte a pixel, 0 black .. 255 white
    Mono,  // a bit a pixel, the leftmost in the highest bit; 1 white, 0 black
};

class PngRowWriter {
public:
    // Writes to out as the rows come. dotsPerMeter 0 leaves the resolution out.
    PngRowWriter(FileWriter& out, int width, int height, PngPixels pixels, int dotsPerMeter);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // The bytes of one row as WriteRow takes it.
    size_t RowBytes() const;
    // Each false once the file could not be written; Error() then says why.
    bool WriteRow(const uint8_t* row);
    // After the last row: the end of the file.
    bool Finish();
    const std::string& Error() const { return error_; }

private:
    friend struct PngCallbacks;
    bool Start();
    // The bytes to out; false (and Fail) when they could not be written.
    bool Put(const uint8_t* data, size_t length);
    // Keeps the first reason.
    void Fail(const std::string& why);

    FileWriter& out_;
    int width_, height_;
    PngPixels pixels_;
    int dotsPerMeter_;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    bool started_ = false;
    bool failed_ = false;
    int rows_ = 0;
    std::string error_;
};

} // namespace tabulon
