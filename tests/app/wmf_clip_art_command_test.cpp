// Metafile clip art through the real program: rendered into its box, printed as vectors.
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

namespace tabulon {
namespace {

using namespace fixtures;

// LibreOffice's metafile of a 4 x 3 cm page: a red square 0.2..1.8 cm each way, a blue
// circle of radius 0.8 cm about (3, 1) cm, "WMF 42" below them.
const std::string kMetafile = TABULON_FIXTURES_DIR "/pictures/wmf_shapes_soffice.wmf";

std::string Layout(const TempDir& dir, RealRect box)
{
    ScriptedUi ui;
    TProgramState s(ui);
    AddBytes(s.Document, okClipArt, box, kMetafile.size() + 1, kMetafile);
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

} // namespace
} // namespace tabulon
