// Metafile files drawn as clip art: the placeable header, the natural size, the target box and
// the error codes.
#include "core/picture/draw_metafile_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/file_system.h"
#include "core/picture/image_error.h"
#include "core/picture/wmf_header.h"
#include "picture_fixtures.h"
#include "support/recording_surface.h"
#include "support/temp_dir.h"
#include "support/wmf_builder.h"

namespace tabulon {
namespace {

using fixtures::TempDir;
using fixtures::WriteBytes;
using wmf_test::WithPlaceableHeader;
using wmf_test::WmfBuilder;

// One rectangle in logical units 0..100.
std::vector<uint8_t> Square() { return WmfBuilder().Record(0x041B, {100, 100, 0, 0}).Bytes(); }

// What one call left behind. The natural size starts at -1, a value no test here expects, so a
// call that never writes it cannot pass by luck; the surface holds the drawing calls as strings,
// in the order they were made.
struct Drawn {
    int32_t code = 1;
    int32_t naturalWidth = -1, naturalHeight = -1;
    RecordingSurface surface;
};

// Writes the bytes to a file in a temporary directory of its own and plays that file onto a fresh
// recording surface. The target size comes before the position here, the other way round from
// DrawMetafileFile, which lets a caller leave the position out. The directory must stay alive
// until the call has returned, since the file is read from it.
Drawn DrawFile(const std::vector<uint8_t>& bytes, int32_t width, int32_t height, int32_t x = 7, int32_t y = 9)
{
    TempDir dir;
    const std::string path = dir.File("picture.wmf");
    WriteBytes(path, bytes);
    Drawn d;
    d.code = DrawMetafileFile(d.surface, DiskFileSystem(), x, y, d.naturalWidth, d.naturalHeight, width, height, path);
    return d;
}

TEST(DrawMetafileFile, AMissingFileIsNotFoundAndHasNoSize)
{
    TempDir dir;
    RecordingSurface surface;
    // Starts at 5 so that the zeros below can only come from the call itself.
    int32_t w = 5, h = 5;
    EXPECT_EQ(DrawMetafileFile(surface, DiskFileSystem(), 0, 0, w, h, 0, 0, dir.File("absent.wmf")),
              kImageFileNotFound);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // Not even a Save: the file is looked for before the surface is touched.
    EXPECT_TRUE(surface.log.empty());
}

TEST(DrawMetafileFile, PlaysIntoTheTargetBoxThroughTheViewport)
{
    const Drawn d = DrawFile(Square(), 200, 100, 40, 50);
    EXPECT_EQ(d.code, kMetafileDrawn);
    // The metafile's own calls follow these six. The window is set to 1 x 1 and the viewport to
    // the target box, so until a metafile sets a window of its own, one logical unit spans the
    // whole 200 x 100.
    const std::vector<std::string> start(d.surface.log.begin(), d.surface.log.begin() + 6);
    EXPECT_EQ(start, (std::vector<std::string>{"Save", "Save", "SetWindowOrg 0,0", "SetWindowExt 1,1",
                                               "SetViewportOrg 40,50", "SetViewportExt 200,100"}));
    // The log holds logical units, not pixels. The record's words 100, 100, 0, 0 are bottom,
    // right, top and left, as the WMF format orders them.
    EXPECT_EQ(d.surface.Calls("Rectangle"), std::vector<std::string>{"Rectangle 0,0,100,100"});
    EXPECT_EQ(d.surface.log.back(), "Restore");
    // An unmatched Save would leave the caller with whatever state the metafile selected.
    EXPECT_EQ(d.surface.Calls("Save").size(), d.surface.Calls("Restore").size());
    EXPECT_EQ(d.surface.mapping, WindowMapping{}) << "the surface's mapping is back as it was";
}

TEST(DrawMetafileFile, NaturalSizeOfAPlaceableMetafileIsItsBoxInThirtiethsRounded)
{
    struct Case {
        int16_t left, top, right, bottom;
        int32_t width, height;
        const char* why;
    };
    // Halves go to the even neighbour, so 45 / 30 = 1.5 and 75 / 30 = 2.5 both give 2. The last
    // box is 32767 - -32768 = 65535 wide, which does not fit the 16 bits of its corners: the
    // difference has to be taken in a wider type.
    const Case cases[] = {
        {0, 0, 1440, 720, 48, 24, "1440 / 30, 720 / 30"},
        {0, 0, 45, 75, 2, 2, "1.5 and 2.5 go to the even neighbour"},
        {0, 0, 105, 3000, 4, 100, "3.5 goes up to 4"},
        {100, 50, -20, -10, 4, 2, "a box given the wrong way round: |-120| / 30, |-60| / 30"},
        {0, 0, 10, 900, 30, 30, "a width that rounds to 0 makes the size 30 x 30"},
        {0, 0, 0, 0, 30, 30, "an empty box"},
        {-32768, 0, 32767, 60, 2184, 2, "65535 / 30 = 2184.5 to the even neighbour"},
    };
    for (const auto& c : cases) {
        // A target of 0 x 0 asks for the natural size, so the viewport extent must repeat the two
        // numbers returned.
        const Drawn d = DrawFile(WithPlaceableHeader(Square(), c.left, c.top, c.right, c.bottom), 0, 0);
        EXPECT_EQ(d.code, kMetafileDrawn) << c.why;
        EXPECT_EQ(d.naturalWidth, c.width) << c.why;
        EXPECT_EQ(d.naturalHeight, c.height) << c.why;
        // drawn at its natural size
        const std::string ext = "SetViewportExt " + std::to_string(c.width) + "," + std::to_string(c.height);
        EXPECT_EQ(d.surface.Calls("SetViewportExt"), std::vector<std::string>{ext}) << c.why;
    }
}

TEST(DrawMetafileFile, TheChecksumAloneDecidesWhetherThereIsAPlaceableHeader)
{
    // A key of another kind but a checksum that holds: the header is taken off.
    const Drawn otherKey = DrawFile(WithPlaceableHeader(Square(), 0, 0, 300, 600, 1440, 0x12345678), 0, 0);
    // 300 / 30 and 600 / 30, so the box was read although the key is a different one.
    EXPECT_EQ(otherKey.code, kMetafileDrawn);
    EXPECT_EQ(otherKey.naturalWidth, 10);
    EXPECT_EQ(otherKey.naturalHeight, 20);

    // The right key with a checksum that does not hold: played as it stands, and a placeable
    // header is no metafile header.
    std::vector<uint8_t> badSum = WithPlaceableHeader(Square(), 0, 0, 300, 600);
    // Bytes 20 and 21 are the checksum, the last word of the 22-byte placeable header. One flipped
    // bit breaks it and leaves the box and the key as they were.
    badSum[20] ^= 1;
    const Drawn bad = DrawFile(badSum, 0, 0);
    EXPECT_EQ(bad.code, kImageMetafileNotPlayed);
    // The box of 300 x 600 would have given 10 x 20; 30 x 30 shows that it was not used once the
    // checksum failed.
    EXPECT_EQ(bad.naturalWidth, 30);
    EXPECT_EQ(bad.naturalHeight, 30);
    EXPECT_TRUE(bad.surface.log.empty());

    // Without a header: 30 x 30.
    const Drawn plain = DrawFile(Square(), 0, 0);
    EXPECT_EQ(plain.code, kMetafileDrawn);
    EXPECT_EQ(plain.naturalWidth, 30);
    EXPECT_EQ(plain.naturalHeight, 30);
}

TEST(DrawMetafileFile, TargetSize)
{
    struct Case {
        int32_t width, height;
        std::vector<std::string> viewport;  // the SetViewportExt calls
        const char* why;
    };
    // Only a target with both sides 0 is replaced by the natural size, here 1440 / 30 = 48 by 720
    // / 30 = 24. With a single side 0 no viewport is set, yet the call still reports success.
    const Case cases[] = {
        {0, 0, {"SetViewportExt 48,24"}, "both 0: the natural size"},
        {300, 150, {"SetViewportExt 300,150"}, "as given"},
        {-300, 150, {"SetViewportExt -300,150"}, "a negative width mirrors"},
        {0, 150, {}, "one side 0: nothing to draw into"},
    };
    for (const auto& c : cases) {
        const Drawn d = DrawFile(WithPlaceableHeader(Square(), 0, 0, 1440, 720), c.width, c.height);
        EXPECT_EQ(d.code, kMetafileDrawn) << c.why;
        EXPECT_EQ(d.surface.Calls("SetViewportExt"), c.viewport) << c.why;
        // The natural size comes from the file alone and does not follow the target asked for.
        EXPECT_EQ(d.naturalWidth, 48) << c.why;
    }
}

TEST(DrawMetafileFile, AFileThatCannotBePlayedGives255)
{
    const std::vector<uint8_t> square = Square();
    std::vector<uint8_t> broken = square;
    // The standard header takes 18 bytes, so byte 18 is the low byte of the first record's size in
    // words. The rectangle really has 3 words of size and function plus 4 parameters, 7 in all;
    // 200 words would be 400 bytes.
    broken[18] = 200;  // the rectangle runs past the end
    // In order: an empty file, the start of a bitmap, a metafile cut inside its header, a record
    // that overruns the file, and a placeable header with no metafile behind it.
    const std::vector<std::vector<uint8_t>> files = {
        {},
        {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        std::vector<uint8_t>(square.begin(), square.begin() + 10),
        broken,
        WithPlaceableHeader({}, 0, 0, 90, 90),
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const Drawn d = DrawFile(files[i], 0, 0);
        EXPECT_EQ(d.code, kImageMetafileNotPlayed) << "file " << i;
        // Holds on failure too: whatever was saved before playing stopped has been restored.
        EXPECT_EQ(d.surface.Calls("Save").size(), d.surface.Calls("Restore").size()) << "file " << i;
    }
    // 90 / 30 = 3. The placeable header is evaluated before the metafile behind it is played, so a
    // caller gets the size along with the error.
    EXPECT_EQ(DrawFile(WithPlaceableHeader({}, 0, 0, 90, 90), 0, 0).naturalWidth, 3)
        << "the size is known all the same";
}

TEST(DrawMetafileFile, PlaysWhatLibreOfficeWrote)
{
    // wmf_shapes.fodg: a 4 x 3 cm page; LibreOffice writes its box in thousandths of a
    // centimetre (2540 to the inch): 4000 x 3000, so 133 x 100 pixels.
    const Drawn d = DrawFile(ReadPictureFixture("wmf_shapes_soffice.wmf"), 0, 0);
    EXPECT_EQ(d.code, kMetafileDrawn);
    // 4000 / 30 = 133.3. The divisor stays 30 although this file declares 2540 units to the inch,
    // so the result is not the page's physical size at a fixed resolution.
    EXPECT_EQ(d.naturalWidth, 133);
    EXPECT_EQ(d.naturalHeight, 100);
    // This window comes from the file's own records and replaces the 1 x 1 set before playing.
    EXPECT_FALSE(d.surface.Calls("SetWindowExt 4000,3000").empty());
    // the red square and the blue circle, the text in its font
    const auto brushes = d.surface.Calls("SetBrush");
    // The middle number is the colour with red in the low byte: 255 is pure red, and 16711680 =
    // 0xFF0000 is pure blue.
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), "SetBrush 0,255,0"), brushes.end());
    EXPECT_NE(std::find(brushes.begin(), brushes.end(), "SetBrush 0,16711680,0"), brushes.end());
    EXPECT_EQ(d.surface.Calls("PolyPolygon").size(), 2u);
    EXPECT_FALSE(d.surface.Calls("SetFont Liberation Sans").empty());
    const auto text = d.surface.Calls("ExtTextOut");
    // Stops the test here if there is no text call, as the next line reads the first one.
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NE(text[0].find(" WMF 42 |"), std::string::npos) << text[0];
    EXPECT_EQ(d.surface.Calls("Save").size(), d.surface.Calls("Restore").size());
}

// Six bytes are enough for a yes: either the placeable key, 0x9AC6CDD7 in little-endian order, or
// type 1 or 2, a header length of 9 words and version 0x0300. Recognition goes by the key, while
// DrawMetafileFile goes by the checksum.
TEST(DrawMetafileFile, AMetafileIsToldByItsFirstBytes)
{
    const struct {
        const char* what;
        std::vector<uint8_t> head;
        bool metafile;
    } cases[] = {
        {"the placeable key", {0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, true},
        {"a memory metafile of version 3", {1, 0, 9, 0, 0, 3}, true},
        {"a disk metafile of version 3", {2, 0, 9, 0, 0, 3}, true},
        {"version 1", {1, 0, 9, 0, 0, 1}, false},
        {"type 3", {3, 0, 9, 0, 0, 3}, false},
        {"a header of another length", {1, 0, 8, 0, 0, 3}, false},
        {"cut short", {1, 0, 9, 0, 0}, false},
        {"a key with one byte wrong", {0xD7, 0xCD, 0xC6, 0x9B, 0, 0}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeMetafile(c.head), c.metafile) << c.what;
    // Whatever writes them: the builder's standard metafile, with and without its placeable header.
    EXPECT_TRUE(LooksLikeMetafile(Square()));
    EXPECT_TRUE(LooksLikeMetafile(WithPlaceableHeader(Square(), 0, 0, 100, 100)));
    EXPECT_TRUE(LooksLikeMetafile(ReadPictureFixture("wmf_shapes_soffice.wmf")));
}

} // namespace
} // namespace tabulon
