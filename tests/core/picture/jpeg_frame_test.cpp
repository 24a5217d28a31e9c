// The frame header of JPEG files, and the same files lengthened by comments.
#include "core/picture/jpeg_frame.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture_fixtures.h"

namespace tabulon {
namespace {

TEST(JpegFrame, TheFrameHeadersValues)
{
    const struct {
        const char* file;
        int precision, width, height, components;
    } cases[] = {
        {"colour24_convert.jpg", 8, 23, 17, 3},
        {"colour_palette_progressive_convert.jpg", 8, 23, 17, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto frame = JpegFrameOf(ReadPictureFixture(c.file));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->precision, c.precision);
        EXPECT_EQ(frame->width, c.width);
        EXPECT_EQ(frame->height, c.height);
        EXPECT_EQ(frame->components, c.components);
    }
    // A grey frame of 2 x 1 after a comment; a file whose segments run past its end.
    const std::vector<uint8_t> grey = {0xFF, 0xD8, 0xFF, 0xFE, 0, 3, 'x', 0xFF, 0xC0, 0, 11, 8, 0, 1, 0, 2, 1, 1, 0x11, 0};
    const auto frame = JpegFrameOf(grey);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 2);
    EXPECT_EQ(frame->height, 1);
    EXPECT_EQ(frame->components, 1);
    EXPECT_FALSE(JpegFrameOf(std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0, 1, 2}));
    EXPECT_FALSE(JpegFrameOf(std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
}

// The file after its start-of-image marker with the comments at its front skipped, and how
// many comments there were.
std::pair<std::vector<uint8_t>, int> WithoutLeadingComments(const std::vector<uint8_t>& jpeg)
{
    size_t at = 2;
    int comments = 0;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] == 0xFE) {
        at += 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
        ++comments;
    }
    return {std::vector<uint8_t>(jpeg.begin() + std::ptrdiff_t(std::min(at, jpeg.size())), jpeg.end()), comments};
}

TEST(JpegFrame, PaddedToAnyLengthWithRoomForAComment)
{
    const std::vector<uint8_t> file = ReadPictureFixture("colour24_convert.jpg");
    const std::vector<uint8_t> rest(file.begin() + 2, file.end());
    const struct {
        size_t room;
        int comments;  // -1: cannot be padded so
    } cases[] = {
        {0, 0}, {1, -1}, {3, -1}, {4, 1}, {100, 1},
        {65537, 1},          // the largest comment
        {65538, 2}, {65540, 2}, {65541, 2}, {200000, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const auto padded = PaddedJpeg(file, file.size() + c.room);
        if (c.comments < 0) {
            EXPECT_FALSE(padded);
            continue;
        }
        ASSERT_TRUE(padded);
        EXPECT_EQ(padded->size(), file.size() + c.room);
        EXPECT_EQ((*padded)[0], 0xFF);
        EXPECT_EQ((*padded)[1], 0xD8);
        const auto [after, comments] = WithoutLeadingComments(*padded);
        EXPECT_EQ(after, rest);
        EXPECT_EQ(comments, c.comments);
    }
    EXPECT_FALSE(PaddedJpeg(file, file.size() - 1));
}

} // namespace
} // namespace tabulon
