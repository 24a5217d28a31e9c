// Metafile clip art through DrawPicture: the file goes to the metafile player, not to the
// image library.
#include <gtest/gtest.h>

#include "core/render/picture_drawing.h"
#include "support/drawing_fixture.h"
#include "support/fake_image_library.h"
#include "support/temp_dir.h"
#include "support/wmf_builder.h"

namespace tabulon {
namespace {

using fixtures::FakeImageLibrary;
using fixtures::TempDir;
using fixtures::WriteBytes;
using testing::DrawingFixture;

// Runs with an image library installed, so its empty call list at the end shows that it was passed
// over, not that it was absent.
TEST_F(DrawingFixture, MetafileClipArtIsPlayedIntoItsBox)
{
    FakeImageLibrary library;
    TImageLibraryLink link;
    link.Installed = &library;
    std::vector<int32_t> reported;
    link.ImageError = [&](int32_t code, const std::string&) { reported.push_back(code); };

    TempDir dir;
    const std::string path = dir.File("square.wmf");
    // The placeable header gives a 600 x 300 frame, which comes out as 20 x 10 pixels, the same
    // 2:1 shape.
    WriteBytes(path, wmf_test::WithPlaceableHeader(wmf_test::WmfBuilder().Record(0x041B, {100, 100, 0, 0}).Bytes(),
                                                   0, 0, 600, 300));
    int32_t nw = 0, nh = 0;
    // A target width and height of 0 ask for the natural size, returned through nw and nh.
    EXPECT_TRUE(DrawPicture(surface, doc, link, 10, 20, nw, nh, 0, 0, path));
    EXPECT_EQ(nw, 20);
    EXPECT_EQ(nh, 10);
    EXPECT_EQ(surface.Calls("SetViewportExt"), std::vector<std::string>{"SetViewportExt 20,10"});
    // The rectangle keeps the metafile's own coordinates; fitting it to the box is left to the
    // viewport extent set before.
    EXPECT_EQ(surface.Calls("Rectangle"), std::vector<std::string>{"Rectangle 0,0,100,100"});
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(library.calls.empty());
}

} // namespace
} // namespace tabulon
