#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include "qt/surface/image_surface.h"
#include "support/failing_file_system.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

// A picture that does not compress to nothing, so the PNG has some length to fill up.
QImage Picture()
{
    QImage image = MakeWhiteImage(200, 120, 300);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x ^ y) % 256));
    return image;
}

// At every fill level of the disk the PNG is whole (and reads back with its resolution)
// or the old file stays, with the disk's reason in the message.
TEST(PngOutput, AtEveryFillLevelThePictureIsWholeOrTheOldFileStays)
{
    fixtures::TempDir dir;
    const std::string png = dir / "page.png";
    const QImage image = Picture();
    ASSERT_EQ(WritePng(image, png, 300), "");
    const size_t size = std::filesystem::file_size(png);

    std::vector<size_t> levels = {0, 1, size - 1, size, size + 1};
    for (size_t left = size / 31; left < size; left += size / 31) levels.push_back(left);
    for (const size_t left : levels) {
        SCOPED_TRACE(std::to_string(left) + " of " + std::to_string(size) + " bytes free");
        dir.Write("page.png", "old");
        FailingFileSystem disk;
        disk.bytesLeft = left;
        const std::string failure = WritePng(image, png, 300, disk);
        EXPECT_FALSE(disk.WorkFileLeft());
        if (left >= size) {
            EXPECT_EQ(failure, "");
            QImageReader reader(QString::fromStdString(png));
            const QImage back = reader.read();
            ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
            EXPECT_EQ(back.dotsPerMeterX(), 11811);
        } else {
            EXPECT_EQ(failure, png + ": the file cannot be written (" + std::strerror(ENOSPC) + ").");
            EXPECT_EQ(dir.Read("page.png"), "old");
        }
    }
}

TEST(PngOutput, AFileInNoDirectoryNamesTheSystemsReason)
{
    fixtures::TempDir dir;
    const std::string png = dir / "no-dir/page.png";
    EXPECT_EQ(WritePng(Picture(), png, 300), png + ": the file cannot be written (" + std::strerror(ENOENT) + ").");
}

} // namespace
} // namespace tabulon
