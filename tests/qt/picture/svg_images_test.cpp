// The pictures an SVG clip-art drawing may show: its own (data: URLs) and files in its own
// directory or below, however they are named; nothing from elsewhere, whatever the path.
#include <filesystem>
#include <fstream>
#include <string>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/picture/qt_image_library.h"
#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// An ASSERT leaves only this helper, so after a failed save the calling test goes on with the
// failure recorded.
void WriteRedPng(const std::string& path)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString(path), "PNG"));
}

std::string RedPngDataUrl()
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // The prefix is 22 characters long, and the percent-encoded case below cuts it off with
    // substr(22) to get back to the PNG bytes; a change here has to be made there too.
    return "data:image/png;base64," + bytes.toBase64().toStdString();
}

// Both strings go into the markup unescaped, so a reference must not hold an apostrophe, an
// ampersand or a "<". The blue strip shows that the drawing was rendered even when its picture is
// left out.
std::string Drawing(const std::string& attribute, const std::string& reference)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
           " width='10' height='10' viewBox='0 0 10 10'><rect width='10' height='1' fill='blue'/>"
           "<image x='0' y='2' width='10' height='8' " + attribute + "='" + reference + "'/></svg>";
}

TEST(SvgImages, OnlyTheDrawingsOwnPicturesAndFilesBelowItsDirectoryAreShown)
{
    QTemporaryDir temp;
    const fs::path root = temp.path().toStdString();
    // The drawing will be in this directory, which makes root, one level up, the "elsewhere" of
    // the cases.
    const fs::path art = root / "art";
    fs::create_directories(art / "sub");
    WriteRedPng((art / "inside.png").string());
    WriteRedPng((art / "sub" / "below.png").string());
    WriteRedPng((root / "outside.png").string());
    // By their names both links are inside the drawing's directory, and the paths through them
    // have no "..", so only following the links shows that they lead out.
    fs::create_symlink(root / "outside.png", art / "link.png");
    fs::create_directory_symlink(root, art / "linkdir");
    const std::string outside = (root / "outside.png").string();
    // A drawing beside this one that shows the picture from elsewhere, were it read as it is.
    const std::string nested = Drawing("xlink:href", outside);
    std::ofstream((art / "nested.svg").string(), std::ios::binary) << nested;
    const std::string nestedDataUrl = "data:image/svg+xml;base64," + QByteArray::fromStdString(nested).toBase64().toStdString();

    const struct {
        const char* what;
        std::string attribute, reference;
        bool shown;
    } cases[] = {
        {"same directory", "xlink:href", "inside.png", true},
        {"below", "xlink:href", "sub/below.png", true},
        {"absolute, inside", "xlink:href", (art / "inside.png").string(), true},
        {"file URL, inside", "xlink:href", "file://" + (art / "inside.png").string(), true},
        {"data URL", "xlink:href", RedPngDataUrl(), true},
        {"data URL, percent-encoded", "xlink:href",
         "data:image/png," + QByteArray::fromBase64(QByteArray::fromStdString(RedPngDataUrl().substr(22)))
                                 .toPercentEncoding().toStdString(), true},
        {"an SVG beside it", "xlink:href", "nested.svg", false},
        {"an SVG in a data URL", "xlink:href", nestedDataUrl, false},
        {"a data URL that does not decode", "xlink:href", "data:image/png;base64,@@@@", false},
        {"absolute, elsewhere", "xlink:href", outside, false},
        {"file URL, elsewhere", "xlink:href", "file://" + outside, false},
        {"up and out", "xlink:href", "../outside.png", false},
        {"down, then up and out", "xlink:href", "sub/../../outside.png", false},
        {"a link to a file elsewhere", "xlink:href", "link.png", false},
        {"through a link to a directory elsewhere", "xlink:href", "linkdir/outside.png", false},
        {"plain href, elsewhere", "href", outside, false},
        {"no such file", "xlink:href", "missing.png", false},
    };
    // One library serves all the cases while the same file is rewritten for each, so a picture
    // remembered by its path would show up as the result of an earlier case.
    QtImageLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string svg = (art / "drawing.svg").string();
        std::ofstream(svg, std::ios::binary | std::ios::trunc) << Drawing(c.attribute, c.reference);
        const int32_t handle = library.DecompressBitmap(svg);
        // A refused picture is no error: the drawing has to load all the same, just without it.
        ASSERT_GE(handle, 0);
        ImageSurface page(20, 20, 96);
        library.DisplayBitmap(handle, page.surface, 0, 0, 20, 20);
        library.DeleteBitmap(handle);
        page.surface.End();
        EXPECT_EQ(RgbAt(page.image, 10, 0), 0x0000FFu);  // the drawing itself shows
        // The 10 units are drawn on 20 pixels, so (10, 12) is (5, 6) in the drawing, the middle of
        // the picture's box, which spans 2 to 10 down. The probe above, in row 0, is in the blue
        // strip.
        EXPECT_EQ(RgbAt(page.image, 10, 12), c.shown ? 0xFF0000u : kWhiteRgb);
    }
}

// The renderer would read a linked style sheet from any path; the link is left out.
TEST(SvgImages, AStyleSheetFromElsewhereIsNotRead)
{
    QTemporaryDir temp;
    const fs::path root = temp.path().toStdString();
    fs::create_directory(root / "art");
    // The sheet is one level above the drawing and is linked by its absolute path, so a renderer
    // that followed the link would find it.
    const std::string sheet = (root / "style.css").string();
    std::ofstream(sheet) << "rect { fill: red; }";
    const std::string svg = (root / "art" / "drawing.svg").string();
    // The rectangle names no fill and SVG's default is black, so red could come only from the
    // sheet.
    std::ofstream(svg) << "<?xml version='1.0'?><?xml-stylesheet type=\"text/css\" href=\"" << sheet << "\"?>"
                       << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>";
    QtImageLibrary library;
    const int32_t handle = library.DecompressBitmap(svg);
    // The link is dropped without refusing the file: the drawing must still open.
    ASSERT_GE(handle, 0);
    ImageSurface page(10, 10, 96);
    library.DisplayBitmap(handle, page.surface, 0, 0, 10, 10);
    page.surface.End();
    EXPECT_EQ(RgbAt(page.image, 5, 5), kBlackRgb);  // the rectangle's own fill
}

} // namespace
} // namespace tabulon
