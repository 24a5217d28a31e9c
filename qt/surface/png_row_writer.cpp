/*
 * Feeds picture rows to libpng and passes the bytes it produces on to a FileWriter. The first
 * WriteRow or Finish runs Start, which checks the size and writes the header chunks; libpng hands
 * its output back through the callbacks to Put. A failure in any step sets failed_, and from then
 * on Start answers false, so libpng is not entered again after an error. Exactly height_ rows must
 * go in before Finish.
 */
#include "qt/surface/png_row_writer.h"

#include <csetjmp>

#include <png.h>

namespace tabulon {

struct PngCallbacks {
    static PngRowWriter& Of(void* pointer) { return *static_cast<PngRowWriter*>(pointer); }

    static void Write(png_structp png, png_bytep data, png_size_t length)
    {
        // The jump out of png_error runs no destructors; Put has returned by then, so its string
        // is already freed.
        if (!Of(png_get_io_ptr(png)).Put(data, length)) png_error(png, "the file cannot be written");
    }
    static void Flush(png_structp) {}
    // libpng's errors end the call that met them, through the jump each call sets up; its
    // warnings (nothing that changes the file) are not shown.
    [[noreturn]] static void Error(png_structp png, png_const_charp message)
    {
        // After a failed Put the reason is already stored, so libpng's message does not replace
        // it.
        Of(png_get_error_ptr(png)).Fail(message);
        png_longjmp(png, 1);
    }
    static void Warning(png_structp, png_const_charp) {}
};

PngRowWriter::PngRowWriter(FileWriter& out, int width, int height, PngPixels pixels, int dotsPerMeter)
    : out_(out), width_(width), height_(height), pixels_(pixels), dotsPerMeter_(dotsPerMeter)
{
}

PngRowWriter::~PngRowWriter()
{
    if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
}

size_t PngRowWriter::RowBytes() const
{
    switch (pixels_) {
    case PngPixels::Rgb: return size_t(width_) * 4;
    case PngPixels::Grey: return size_t(width_);
    // Rounded up to whole bytes: 10 pixels give 17 / 8 = 2.
    case PngPixels::Mono: return (size_t(width_) + 7) / 8;
    }
    return 0;
}

bool PngRowWriter::Put(const uint8_t* data, size_t length)
{
    if (out_.Write(data, length)) return true;
    const std::string why = out_.ErrorText();
    Fail(why.empty() ? "the file cannot be written" : why);
    return false;
}

void PngRowWriter::Fail(const std::string& why)
{
    failed_ = true;
    if (error_.empty()) error_ = why;
}

bool PngRowWriter::Start()
{
    if (started_) return !failed_;
    // Set before the work, so a failed start is not tried again.
    started_ = true;
    if (width_ <= 0 || height_ <= 0) {
        Fail("no pixels to write");
        return false;
    }
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, PngCallbacks::Error, PngCallbacks::Warning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!png_ || !info_) {
        Fail("no memory for the PNG writer");
        return false;
    }
    // A jump target dies with the function that set it, so WriteRow and Finish each set their own.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, this, PngCallbacks::Write, PngCallbacks::Flush);
    // In the order Qt's writer makes them, which is the order of the chunks.
    const int type = pixels_ == PngPixels::Rgb ? PNG_COLOR_TYPE_RGB
                     : pixels_ == PngPixels::Grey ? PNG_COLOR_TYPE_GRAY
                                                  : PNG_COLOR_TYPE_PALETTE;
    png_set_IHDR(png_, info_, png_uint_32(width_), png_uint_32(height_), pixels_ == PngPixels::Mono ? 1 : 8, type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pixels_ == PngPixels::Mono) {
        // Entry 0 is black and 1 white, so the row's bits serve as palette indexes unchanged.
        png_color palette[2] = {{0, 0, 0}, {255, 255, 255}};
        png_set_PLTE(png_, info_, palette, 2);
    }
    // Qt's RGB32 pixels are blue, green, red and a byte of 0xFF in memory.
    if (pixels_ == PngPixels::Rgb) png_set_bgr(png_);
    if (dotsPerMeter_ > 0) {
        png_set_pHYs(png_, info_, png_uint_32(dotsPerMeter_), png_uint_32(dotsPerMeter_), PNG_RESOLUTION_METER);
    }
    png_write_info(png_, info_);
    // Drops the fourth byte of each pixel. It has to follow png_write_info, which sets up the row
    // format this call adjusts.
    if (pixels_ == PngPixels::Rgb) png_set_filler(png_, 0, PNG_FILLER_AFTER);
    return true;
}

bool PngRowWriter::WriteRow(const uint8_t* row)
{
    if (!Start()) return false;
    if (rows_ >= height_) {
        Fail("more rows than the picture has");
        return false;
    }
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_row(png_, row);
    // Reached only when libpng did not jump, so a failed row is not counted.
    ++rows_;
    return true;
}

bool PngRowWriter::Finish()
{
    if (!Start()) return false;
    if (rows_ != height_) {
        Fail("the picture was cut short");
        return false;
    }
    if (setjmp(png_jmpbuf(png_))) return false;
    png_write_end(png_, info_);
    return !failed_;
}

} // namespace tabulon
