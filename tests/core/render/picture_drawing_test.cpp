/*
 * Checks how pictures are drawn, both by a direct call and as clip art objects in a drawing pass.
 * A fake image library serves preset headers and error codes and counts its opens, so a test sees
 * what reached the surface and how often a file was decoded. The link joins that library to a
 * callback collecting error reports, and the clip art tests hand the same link to the renderer
 * through its context. Decoded pictures last for one pass, or until the end of a PictureJob when
 * one is open on the link.
 */
#include "core/program/program_render_context.h"
#include "core/render/picture_drawing.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "core/render/renderer.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/drawing_fixture.h"
#include "support/fake_image_library.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using fixtures::FakeImageLibrary;
using fixtures::TempDir;
using fixtures::WriteBytes;
using testing::DrawingFixture;

class PictureDrawingTest : public DrawingFixture {
protected:
    FakeImageLibrary library;
    TImageLibraryLink link;
    std::vector<std::string> reported;
    // Starts at -1 so that a 0 written by a failed drawing can be told from a value never written.
    int32_t naturalWidth = -1, naturalHeight = -1;

    PictureDrawingTest()
    {
        link.Installed = &library;
        link.ImageError = [this](int32_t code, const std::string& path) {
            // Code and path are joined into one string, such as "-2 missing.pcx", so a single
            // comparison covers both and their order.
            reported.push_back(std::to_string(code) + " " + path);
        };
    }

    // Width and height both 0 ask for the natural size. The natural size found is left in the two
    // members for the test to read.
    bool Draw(const std::string& path, int32_t width, int32_t height, int32_t x = 10, int32_t y = 20)
    {
        return DrawPicture(surface, doc, link, x, y, naturalWidth, naturalHeight, width, height, path);
    }
    std::vector<std::string> Pictures() const { return surface.Calls("DrawRaster"); }
};

TEST_F(PictureDrawingTest, NaturalSizeOrStretchedIntoTheBox)
{
    const struct {
        const char* what;
        TBitmapHeader header;
        int32_t width, height;
        // The rectangle is the position (10, 20) plus the size: 40 x 30 ends at 50,50 and a
        // stretch to 100 x 5 ends at 110,25. Only two zeros select the natural size, so 0 x 50
        // gives a box with no width, ending at 10,70.
        const char* drawn;  // "DrawRaster" natural width, height, then the rectangle
    } cases[] = {
        {"natural size", {40, 30}, 0, 0, "DrawRaster 40,30,10,20,50,50"},
        {"stretched", {40, 30}, 100, 5, "DrawRaster 40,30,10,20,110,25"},
        {"a width of 0 is drawn 1 pixel wide", {0, 30}, 0, 0, "DrawRaster 0,30,10,20,11,50"},
        {"negative sizes are drawn 1 x 1", {-5, -2}, 0, 0, "DrawRaster -5,-2,10,20,11,21"},
        {"one target length 0 is taken as given", {40, 30}, 0, 50, "DrawRaster 40,30,10,20,10,70"},
    };
    for (const auto& c : cases) {
        surface.log.clear();
        library.pictures["p.pcx"] = {0, c.header};
        EXPECT_TRUE(Draw("p.pcx", c.width, c.height)) << c.what;
        EXPECT_THAT(Pictures(), ElementsAre(c.drawn)) << c.what;
        // The size is handed back as the header states it: a width of -5 stays -5 although the
        // picture is drawn 1 pixel wide.
        EXPECT_EQ(naturalWidth, c.header.Width) << c.what;
        EXPECT_EQ(naturalHeight, c.header.Height) << c.what;
        // No pass or job is open here, so nothing may hold the picture once the call returns.
        EXPECT_EQ(library.OpenCount(), 0u) << c.what << ": the picture is released";
    }
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(PictureDrawingTest, AnErrorCodeIsReportedWithThePathAndNothingDrawn)
{
    for (int32_t code = -1; code >= -14; --code) {
        reported.clear();
        library.pictures["bad.pcx"] = {code, {}};
        EXPECT_FALSE(Draw("bad.pcx", 10, 10)) << code;
        EXPECT_THAT(reported, ElementsAre(std::to_string(code) + " bad.pcx"));
        // Failure sets both sizes to 0, so a caller never sees those of an earlier picture.
        EXPECT_EQ(naturalWidth, 0);
        EXPECT_EQ(naturalHeight, 0);
    }
    reported.clear();
    // A path with no entry in the fake library is reported as -2.
    EXPECT_FALSE(Draw("missing.pcx", 0, 0));
    EXPECT_THAT(reported, ElementsAre("-2 missing.pcx"));
    // The log is not cleared in the loop, so this one check covers all the codes above.
    EXPECT_THAT(Pictures(), IsEmpty());
}

TEST_F(PictureDrawingTest, WithoutALibraryNothingIsDrawnOrReported)
{
    link.Installed = nullptr;
    // The picture itself is available, so the failure below can come only from the missing
    // library.
    library.pictures["p.pcx"] = {0, {40, 30}};
    EXPECT_FALSE(Draw("p.pcx", 0, 0));
    EXPECT_THAT(library.calls, IsEmpty());
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_THAT(Pictures(), IsEmpty());
}

TEST_F(PictureDrawingTest, MetafilesGoToThePlayerWhateverTheCaseOfTheirExtension)
{
    // Case is ignored, both slash and backslash separate folders, and a bare ".wmf" counts as an
    // extension.
    for (const char* path : {"A.WMF", "logo.wmf", "dir/b.Wmf", "C:\\PICS\\LOGO.wMf", ".wmf"}) {
        EXPECT_TRUE(HasMetafileExtension(path)) << path;
    }
    // Only the end of the last path component counts: a ".wmf" in a folder name or before another
    // extension does not, nor does "WMF" without its dot.
    for (const char* path : {"a.wmf.pcx", "dir.wmf/picture", "dir.wmf\\picture", "WMF", "a.wmfx", "a.wm", ""}) {
        EXPECT_FALSE(HasMetafileExtension(path)) << path;
    }

    // A missing metafile is not found; a file that is not a metafile is not imported.
    TempDir dir;
    const std::string logo = dir.File("logo.wmf");
    // Nothing has been written to this path yet, which gives the -2; the three bytes written next
    // give the 255.
    EXPECT_FALSE(Draw(logo, 0, 0));
    WriteBytes(logo, {1, 2, 3});
    EXPECT_FALSE(Draw(logo, 0, 0));
    // A metafile that fails is not offered to the image library as a second try.
    EXPECT_THAT(library.calls, IsEmpty());
    EXPECT_THAT(reported, ElementsAre("-2 " + logo, "255 " + logo));
}

// World units map to pixels at 96 per 1000: 250 -> 24, 500 -> 48, 1000 -> 96, 1500 -> 144.
class ClipArtPassTest : public PictureDrawingTest {
protected:
    TempDir dir;
    TRenderContext context;

    // The context holds only a pointer to the link. The link belongs to the base class, so it is
    // destroyed after the context.
    ClipArtPassTest() { context.Pictures = &link; }

    // Puts a real file on disk while the fake library supplies the header. The real file matters
    // to the job test, which rewrites it and expects a new read.
    std::string Picture(const std::string& name, TBitmapHeader size)
    {
        const std::string path = dir.File(name);
        WriteBytes(path, {1, 2, 3});
        library.pictures[path] = {0, size};
        return path;
    }
    void AddClipArt(RealRect box, const std::string& path)
    {
        std::vector<uint8_t> block(path.begin(), path.end());
        // The block stores the path as text ended by a zero byte.
        block.push_back(0);
        AddBytes(okClipArt, box, block);
    }
    void Pass() { DrawObjects(surface, doc, kModePrint, 1, context); }
};

TEST_F(ClipArtPassTest, TheObjectsBoxIsThePicturesRectangle)
{
    AddClipArt({250, 500, 1000, 1500}, Picture("a.pcx", {40, 30}));
    // The first corner becomes the top left and the extents are taken without sign: 96 + 72 = 168
    // and 144 + 96 = 240.
    AddClipArt({1000, 1500, 250, 500}, Picture("b.pcx", {40, 30}));  // corners swapped
    // 24 + 40 = 64 and 48 + 30 = 78.
    AddClipArt({250, 500, 250, 500}, Picture("c.pcx", {40, 30}));    // no extent: natural size
    Pass();
    EXPECT_THAT(Pictures(), ElementsAre("DrawRaster 40,30,24,48,96,144", "DrawRaster 40,30,96,144,168,240",
                                        "DrawRaster 40,30,24,48,64,78"));
}

TEST_F(ClipArtPassTest, APictureIsDecodedOncePerPassAndNothingKeptAfterIt)
{
    const std::string a = Picture("a.pcx", {40, 30});
    AddClipArt({0, 0, 1000, 1000}, a);
    AddClipArt({1000, 0, 2000, 1000}, a);
    Pass();
    EXPECT_EQ(Pictures().size(), 2u);
    // Two objects name the same path, so the second is drawn from the picture already decoded.
    EXPECT_EQ(library.Opens(), 1u);
    EXPECT_EQ(link.Loaded, nullptr);
    EXPECT_EQ(library.OpenCount(), 0u);
    Pass();
    EXPECT_EQ(library.Opens(), 2u) << "read again in the next pass";
}

TEST_F(ClipArtPassTest, AJobKeepsItsPicturesUntilItEnds)
{
    const std::string a = Picture("a.pcx", {40, 30});
    AddClipArt({0, 0, 1000, 1000}, a);
    {
        // The job lasts until the closing brace; its end releases the pictures.
        PictureJob job(link);
        for (int label = 0; label < 5; ++label) Pass();
        EXPECT_EQ(library.Opens(), 1u);
        EXPECT_EQ(library.OpenCount(), 1u);

        // The new content also has a new length, 5 bytes instead of 3. The next pass must notice
        // the change and read the file once more.
        WriteBytes(a, {1, 2, 3, 4, 5});  // the file changes during the job
        Pass();
        EXPECT_EQ(library.Opens(), 2u);
    }
    EXPECT_EQ(library.OpenCount(), 0u);
    PictureJob next(link);
    Pass();
    EXPECT_EQ(library.Opens(), 3u) << "nothing is kept between jobs";
}

TEST_F(ClipArtPassTest, ADamagedPictureIsReportedAtEachDrawingButReadOncePerJob)
{
    const std::string bad = Picture("bad.pcx", {});
    // The entry keeps its path and now fails to open with the code for a corrupted file.
    library.pictures[bad].error = kImageCorruptedFile;
    AddClipArt({0, 0, 1000, 1000}, bad);
    Add(okRectangle, {0, 0, 500, 500}, 4, kPointSize);
    PictureJob job(link);
    Pass();
    Pass();
    EXPECT_EQ(library.Opens(), 1u);
    // The failure is remembered along with the pictures: two passes give two reports from a single
    // read.
    EXPECT_THAT(reported, ElementsAre("-3 " + bad, "-3 " + bad));
    // The rest of the label is drawn.
    EXPECT_EQ(surface.Calls("Rectangle").size(), 2u);
}

TEST(ClipArtContext, TheProgramsDrawingUsesItsImageLibrary)
{
    ScriptedUi ui;
    TProgramState state(ui);
    // The context must point at the link inside the program state, not at a copy, so that a
    // library installed later is seen.
    EXPECT_EQ(RenderContextFor(state, nullptr).Pictures, &state.Pictures);
    EXPECT_EQ(state.Pictures.Installed, nullptr);
}

} // namespace
} // namespace tabulon
