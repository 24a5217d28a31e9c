// Metafile clip art through the real program: rendered into its box, printed as vectors.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wmf_builder.h"

namespace tabulon {
namespace {

using namespace fixtures;

// LibreOffice's metafile of a 4 x 3 cm page: a red square 0.2..1.8 cm each way, a blue
// circle of radius 0.8 cm about (3, 1) cm, "WMF 42" below them.
const std::string kMetafile = TABULON_FIXTURES_DIR "/pictures/wmf_shapes_soffice.wmf";

std::string Layout(const TempDir& dir, RealRect box, const std::string& picture = kMetafile)
{
    ScriptedUi ui;
    TProgramState s(ui);
    AddBytes(s.Document, okClipArt, box, picture.size() + 1, picture);
    const std::string layout = dir.File("METAFILE.LOF");
    EXPECT_TRUE(SaveLayout(s, layout));
    return layout;
}

TEST(WmfClipArtCommand, RenderedIntoItsBox)
{
    TempDir dir;
    const std::string png = dir.File("out.png");
    // a 4 x 3 inch box from (1, 1) inch
    const std::string layout = Layout(dir, {1000, 1000, 5000, 4000});
    const RunResult r = RunProgram(TABULON_EXE, {"render", layout, "-o", png, "--dpi", "100", "--layout"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png)));
    // The box is 100..500 x 100..400 pixels: a centimetre of the picture is 100 pixels
    // across and down.
    EXPECT_EQ(image.pixel(200, 200), qRgb(255, 0, 0));  // (1, 1) cm: the square's middle
    EXPECT_EQ(image.pixel(125, 125), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(115, 115), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(400, 200), qRgb(0, 0, 255));  // (3, 1) cm: the circle's centre
    EXPECT_EQ(image.pixel(400 + 60, 200 + 60), qRgb(255, 255, 255));
}

TEST(WmfClipArtCommand, RecognisedByItsContentUnderAnyName)
{
    const std::vector<uint8_t> placeable = ReadBytes(kMetafile);
    // The standard metafile alone: its own window still maps it onto the box.
    const std::vector<uint8_t> standard(placeable.begin() + 22, placeable.end());
    const struct {
        const char* name;
        const std::vector<uint8_t>& bytes;
    } cases[] = {
        {"drawing.pic", placeable},
        {"drawing", placeable},
        {"standard.img", standard},
        {"standard", standard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string picture = dir.File(c.name);
        WriteBytes(picture, c.bytes);
        const std::string png = dir.File("out.png");
        const RunResult r = RunProgram(TABULON_EXE, {"render", Layout(dir, {1000, 1000, 5000, 4000}, picture), "-o",
                                                     png, "--dpi", "100", "--layout"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(png)));
        EXPECT_EQ(image.pixel(200, 200), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(400, 200), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(115, 115), qRgb(255, 255, 255));
    }
}

TEST(WmfClipArtCommand, PrintedAsVectors)
{
    TempDir dir;
    const std::string pdf = dir.File("out.pdf");
    // 1.2 x 0.9 inch, inside the label
    const RunResult r = RunProgram(TABULON_EXE, {"print", Layout(dir, {100, 50, 1300, 950}), "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(fixtures::ToolOutput("pdftotext " + ShellQuoted(pdf) + " -").find("WMF 42"), std::string::npos);
    // only the two heading lines: no picture
    std::istringstream images(fixtures::ToolOutput("pdfimages -list " + ShellQuoted(pdf)));
    int lines = 0;
    for (std::string line; std::getline(images, line);) ++lines;
    EXPECT_EQ(lines, 2);
}

// The bitmap a metafile holds is decoded anew for every label, and stored once in the PDF.
TEST(WmfClipArtCommand, ABitmapInAMetafileIsStoredOncePerJob)
{
    using wmf_test::Dib24;
    using wmf_test::High;
    using wmf_test::Low;
    TempDir dir;
    wmf_test::WmfBuilder b;
    b.Record(0x020C, {100, 100});  // window extent
    // a 2 x 2 picture over the whole window: StretchDIB with SRCCOPY
    b.Record(0x0F43, {Low(0x00CC0020), High(0x00CC0020), 0, 2, 2, 0, 0, 100, 100, 0, 0},
             Dib24({{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}}));
    const std::string metafile = dir.File("bitmap.wmf");
    WriteBytes(metafile, b.Bytes());
    const std::string pdf = dir.File("out.pdf");
    const RunResult r = RunProgram(TABULON_EXE, {"print", Layout(dir, {100, 50, 1000, 950}, metafile), "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    // page num type width height color comp bpc enc interp object ID ...: one row a label
    std::istringstream images(fixtures::ToolOutput("pdfimages -list " + ShellQuoted(pdf)));
    std::vector<std::string> objects;
    int line = 0;
    for (std::string text; std::getline(images, text);) {
        if (line++ < 2) continue;
        std::istringstream row(text);
        std::string word, object;
        for (int i = 0; i < 11 && row >> word; ++i) object = word;
        objects.push_back(object);
    }
    ASSERT_GT(objects.size(), 1u);
    EXPECT_EQ(std::count(objects.begin(), objects.end(), objects.front()), std::ptrdiff_t(objects.size()));
}

} // namespace
} // namespace tabulon
