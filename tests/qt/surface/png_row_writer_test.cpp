// A PNG written a row at a time is the file Qt's own writer makes of the whole picture, byte
// for byte, in each of the three pixel formats; a file that stops taking bytes, and rows too
// few or too many, make it fail with a reason.
#include "qt/surface/png_row_writer.h"

#include <cstdint>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

constexpr int kWidth = 37, kHeight = 23;  // rows that end within a byte of bits
constexpr int kDotsPerMeter = 11811;      // 300 dpi

// A picture of colours and greys that no two rows share.
QRgb PixelAt(int x, int y)
{
    return qRgb((x * 7 + y * 3) % 256, (x * y * 5) % 256, (255 - x * 6 + y) % 256);
}

// The picture in the format as Qt holds it: the rows WriteRow takes, and what QImage::save writes.
QImage Picture(PngPixels pixels)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, PixelAt(x, y));
    }
    if (pixels == PngPixels::Grey) image = image.convertToFormat(QImage::Format_Grayscale8);
    if (pixels == PngPixels::Mono) {
        QImage mono(kWidth, kHeight, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        mono.fill(0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) mono.setPixel(x, y, qGray(PixelAt(x, y)) >= 128 ? 1 : 0);
        }
        image = mono;
    }
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QByteArray SavedByQt(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// Keeps what is written; past limit bytes it refuses the rest, as a full disk does.
class MemoryFile : public FileWriter {
public:
    explicit MemoryFile(size_t limit = SIZE_MAX) : limit_(limit) {}
    bool Write(const uint8_t* data, size_t n) override
    {
        if (bytes.size() + n > limit_) {
            error_ = "No space left on device";
            return false;
        }
        bytes.append(reinterpret_cast<const char*>(data), qsizetype(n));
        return true;
    }
    bool Close() override { return error_.empty(); }
    std::string ErrorText() const override { return error_; }

    QByteArray bytes;

private:
    size_t limit_;
    std::string error_;
};

bool WriteRows(PngRowWriter& png, const QImage& image, int rows)
{
    for (int y = 0; y < rows; ++y) {
        if (!png.WriteRow(image.constScanLine(y % image.height()))) return false;
    }
    return png.Finish();
}

TEST(PngRowWriter, WritesTheFileQtWritesOfTheWholePicture)
{
    const struct {
        PngPixels pixels;
        const char* name;
        size_t rowBytes;
    } cases[] = {
        {PngPixels::Rgb, "RGB", kWidth * 4},
        {PngPixels::Grey, "grey", kWidth},
        {PngPixels::Mono, "black and white", (kWidth + 7) / 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Picture(c.pixels);
        MemoryFile file;
        PngRowWriter png(file, kWidth, kHeight, c.pixels, kDotsPerMeter);
        EXPECT_EQ(png.RowBytes(), c.rowBytes);
        ASSERT_TRUE(WriteRows(png, image, kHeight)) << png.Error();
        EXPECT_EQ(file.bytes, SavedByQt(image));
        QImage read;
        ASSERT_TRUE(read.loadFromData(file.bytes, "PNG"));
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PngRowWriter, FailsWithAReason)
{
    const QImage image = Picture(PngPixels::Rgb);
    {
        SCOPED_TRACE("the disk fills up at the header");
        MemoryFile full(10);
        PngRowWriter png(full, kWidth, kHeight, PngPixels::Rgb, kDotsPerMeter);
        EXPECT_FALSE(WriteRows(png, image, kHeight));
        EXPECT_EQ(png.Error(), "No space left on device");
    }
    {
        SCOPED_TRACE("the disk fills up within the pixels");
        MemoryFile full(200);
        PngRowWriter png(full, kWidth, kHeight, PngPixels::Rgb, kDotsPerMeter);
        EXPECT_FALSE(WriteRows(png, image, kHeight));
        EXPECT_EQ(png.Error(), "No space left on device");
        EXPECT_FALSE(png.WriteRow(image.constScanLine(0))) << "and stays failed";
    }
    const struct {
        int rows;
        const char* why;
    } counts[] = {{kHeight - 1, "the picture was cut short"}, {kHeight + 1, "more rows than the picture has"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.why);
        MemoryFile file;
        PngRowWriter png(file, kWidth, kHeight, PngPixels::Rgb, kDotsPerMeter);
        EXPECT_FALSE(WriteRows(png, image, c.rows));
        EXPECT_EQ(png.Error(), c.why);
    }
}

} // namespace
} // namespace tabulon
