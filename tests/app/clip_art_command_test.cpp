// Clip art on the command line: pictures drawn into their boxes, and each picture that
// cannot be read reported once on stderr while the rest of the label still prints.
#include <algorithm>
#include <cstdio>
#include <set>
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

std::string Fixture(const std::string& name) { return std::string(TABULON_FIXTURES_DIR "/pictures/") + name; }

void AddClipArt(TLabelDocument& d, RealRect box, const std::string& path)
{
    AddBytes(d, okClipArt, box, path.size() + 1, path);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Near(QRgb c, QRgb expected)
{
    return std::abs(qRed(c) - qRed(expected)) <= 8 && std::abs(qGreen(c) - qGreen(expected)) <= 8 &&
           std::abs(qBlue(c) - qBlue(expected)) <= 8;
}

TEST(ClipArtCommand, PicturesInTheirBoxesAndEachUnreadableFileReportedOnce)
{
    TempDir dir;
    const std::string missing = dir.File("missing.pcx");
    const std::string damaged = dir.File("damaged.pcx");
    WriteBytes(damaged, {0x0A, 5, 1, 8, 0, 0});  // a PCX header cut short
    const std::string metafile = dir.File("drawing.wmf");
    WriteBytes(metafile, {'n', 'o', ' ', 'm', 'e', 't', 'a', 'f', 'i', 'l', 'e'});

    ScriptedUi ui;
    TProgramState s(ui);
    TLabelDocument& d = s.Document;
    // The halves pictures: left half red, right half blue.
    AddClipArt(d, {1000, 1000, 3000, 2000}, Fixture("halves.svg"));
    AddClipArt(d, {1000, 3000, 3000, 4000}, Fixture("halves.eps"));
    AddClipArt(d, {4000, 1000, 5000, 2000}, missing);
    AddClipArt(d, {4000, 3000, 5000, 4000}, missing);
    AddClipArt(d, {6000, 1000, 7000, 2000}, damaged);
    AddClipArt(d, {6000, 3000, 7000, 4000}, metafile);
    TObjectStyle red = StartupStyle();
    red.PenWidth = 0;
    red.FillColor = RGB(255, 0, 0);
    AddRectangle(d, 4000, 5000, 5000, 6000, red);
    const std::string layout = dir.File("pictures.lof");
    ASSERT_TRUE(SaveLayout(s, layout));

    const std::string png = dir.File("out.png");
    const RunResult r = RunProgram(TABULON_EXE, {"render", layout, "-o", png, "--dpi", "100", "--layout"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.err), (std::vector<std::string>{
                                "tabulon: " + missing + ": File Not Found",
                                "tabulon: " + damaged + ": Corrupted File",
                                "tabulon: " + metafile + ": Failed to import image file",
                            }));

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png)));
    // At 100 dpi the boxes lie on 100 .. 300 across, 100 .. 200 and 300 .. 400 down.
    for (int top : {100, 300}) {
        SCOPED_TRACE(top);
        EXPECT_TRUE(Near(image.pixel(150, top + 50), qRgb(255, 0, 0)));
        EXPECT_TRUE(Near(image.pixel(250, top + 50), qRgb(0, 0, 255)));
        EXPECT_EQ(image.pixel(96, top + 50), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(304, top + 50), qRgb(255, 255, 255));
    }
    // The pictures that could not be read leave their boxes empty; the rest prints.
    EXPECT_EQ(image.pixel(450, 150), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(650, 350), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(450, 550), qRgb(255, 0, 0));
}

TEST(ClipArtCommand, APrintJobStoresEachPictureOnceAndReportsEachMissingOneOnce)
{
    TempDir dir;
    const std::string missing = dir.File("missing.png");
    ScriptedUi ui;
    TProgramState s(ui);
    AddClipArt(s.Document, {100, 100, 1000, 400}, Fixture("mono_1bit_convert.bmp"));
    AddClipArt(s.Document, {100, 500, 1000, 800}, Fixture("halves.svg"));
    AddClipArt(s.Document, {1100, 100, 1500, 400}, missing);
    const std::string layout = dir.File("LABELS.LOF");
    ASSERT_TRUE(SaveLayout(s, layout));

    const std::string pdf = dir.File("out.pdf");
    const RunResult r = RunProgram(TABULON_EXE, {"print", layout, "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.err), std::vector<std::string>{"tabulon: " + missing + ": File Not Found"});

    // Every label shows the bitmap, and every showing is the same stored picture, kept as it
    // was (no JPEG); the SVG is no picture at all but vectors.
    const std::vector<std::string> rows = Lines(fixtures::ToolOutput("pdfimages -list " + ShellQuoted(pdf)));
    ASSERT_GT(rows.size(), 3u);
    std::set<std::string> objects;
    for (size_t i = 2; i < rows.size(); ++i) {
        std::istringstream row(rows[i]);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
        row >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object;
        EXPECT_EQ(width + "x" + height, "100x24") << rows[i];
        EXPECT_EQ(enc, "image") << rows[i];
        objects.insert(object);
    }
    EXPECT_EQ(objects.size(), 1u);
    fixtures::ToolOutput("pdfimages -f 1 -l 1 -png " + ShellQuoted(pdf) + " " + ShellQuoted(dir.File("img")));
    const QImage stored(QString::fromStdString(dir.File("img-000.png")));
    const QImage source(QString::fromStdString(Fixture("mono.pbm")));
    ASSERT_EQ(stored.size(), source.size());
    int differing = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) differing += qGray(stored.pixel(x, y)) != qGray(source.pixel(x, y));
    }
    EXPECT_EQ(differing, 0);

    // The SVG's halves: as much red as blue on the page, on every label.
    fixtures::ToolOutput("pdftoppm -r 100 -png -singlefile " + ShellQuoted(pdf) + " " + ShellQuoted(dir.File("page")));
    const QImage page(QString::fromStdString(dir.File("page.png")));
    ASSERT_FALSE(page.isNull());
    int red = 0, blue = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            red += Near(page.pixel(x, y), qRgb(255, 0, 0));
            blue += Near(page.pixel(x, y), qRgb(0, 0, 255));
        }
    }
    const int labels = int(rows.size()) - 2;
    EXPECT_GT(red, labels * 1000);
    EXPECT_NEAR(red, blue, red / 50);
}

} // namespace
} // namespace tabulon
