// Clip art on the command line: pictures drawn into their boxes, and each picture that
// cannot be read reported once on stderr while the rest of the label still prints.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/picture/wpg_files.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

std::string Fixture(const std::string& name) { return std::string(TABULON_FIXTURES_DIR "/pictures/") + name; }

// Boxes are left, top, right, bottom in thousandths of an inch: drawn at 100 dpi, {1000, 1000,
// 3000, 2000} covers the pixels 100 to 300 across and 100 to 200 down.
void AddClipArt(TLabelDocument& d, RealRect box, const std::string& path)
{
    AddBytes(d, okClipArt, box, path.size() + 1, path);
}

// Empty lines are kept, so a stray one on stderr makes the comparisons below fail; the newline at
// the end of the last line adds none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Within 8 of 255 in each channel, for colours that went through a renderer; alpha is not
// compared. (247, 8, 8) still passes as red, (246, 0, 0) does not.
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
    // Named as a metafile but holding plain text: this gets the import failure message, where the
    // PCX file cut short gets Corrupted File.
    WriteBytes(metafile, {'n', 'o', ' ', 'm', 'e', 't', 'a', 'f', 'i', 'l', 'e'});

    ScriptedUi ui;
    TProgramState s(ui);
    TLabelDocument& d = s.Document;
    // The halves pictures: left half red, right half blue.
    AddClipArt(d, {1000, 1000, 3000, 2000}, Fixture("halves.svg"));
    AddClipArt(d, {1000, 3000, 3000, 4000}, Fixture("halves.eps"));
    AddClipArt(d, {4000, 1000, 5000, 2000}, missing);
    // The same path in a second box, so that reporting by box instead of by file would show as an
    // extra line.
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
    // One line a file in the order the files were added, and the whole of stderr is compared, so
    // neither a repeat nor an extra message passes.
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
        // The picture's halves meet at x = 200, so 150 and 250 are the middles of the red and the
        // blue half; 96 and 304 lie four pixels outside the box and have to be untouched white.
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

// EXPECT rather than ASSERT, because gtest's fatal macros return without a value and cannot stand
// in a function that has one. The min then keeps resize from padding a fixture shorter than n with
// zeros, which would be another kind of damage than a cut.
std::vector<uint8_t> FixturePrefix(const std::string& name, size_t n)
{
    std::vector<uint8_t> bytes = ReadBytes(Fixture(name));
    EXPECT_GT(bytes.size(), n) << name;
    bytes.resize(std::min(bytes.size(), n));
    return bytes;
}

// Takes its own copy, so the caller's bytes stay whole. An n past the end leaves all of them: were
// the text searched for in the EPS not found, npos would give the uncut file, and the case would
// fail on its missing error message.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t n)
{
    bytes.resize(std::min(bytes.size(), n));
    return bytes;
}

// A file cut short is a corrupted one: nothing of it drawn, and the program's own line the
// only one on stderr (the decoding libraries say nothing there).
TEST(ClipArtCommand, APictureCutShortIsACorruptedFileAndDrawsNothing)
{
    const WpgFile wpg1 = WpgFile(1).Start1(1200, 1200).Fill1(1).Rectangle1(0, 0, 600, 1200).Rectangle1(600, 0, 600, 1200).End1();
    const WpgFile wpg2 = WpgFile(2)
                             .Start2(1200, 1200)
                             .BrushColour2(0, 0, 0)
                             .Polygon2({0, 0, 600, 0, 600, 1200, 0, 1200})
                             .Polygon2({600, 0, 1200, 0, 1200, 1200, 600, 1200})
                             .End2();
    const std::vector<uint8_t> eps = ReadBytes(Fixture("halves.eps"));
    // The same bytes as text, so an offset found in it is a byte offset in the file. The cut comes
    // just before the operator that sets blue, the colour of the right half.
    const std::string epsText(eps.begin(), eps.end());
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut.bmp", FixturePrefix("colour24_convert.bmp", 800)},
        {"cut_mono.bmp", FixturePrefix("mono_1bit_convert.bmp", 200)},
        {"cut.gif", FixturePrefix("colour_palette_convert.gif", 300)},
        {"cut.jpg", FixturePrefix("colour24_convert.jpg", 400)},
        {"cut.tif", FixturePrefix("colour24_lzw_convert.tif", 700)},
        {"cut.png", FixturePrefix("colour24_convert.png", 600)},
        {"cut1.wpg", Cut(wpg1.bytes, wpg1.bytes.size() - 12)},
        {"cut2.wpg", Cut(wpg2.bytes, wpg2.bytes.size() - 20)},
        {"cut.eps", Cut(eps, epsText.find("0 0 1 setrgbcolor"))},
        {"cut_dos.eps", FixturePrefix("halves_dos_binary.eps", 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string picture = dir.File(c.name);
        WriteBytes(picture, c.bytes);
        ScriptedUi ui;
        TProgramState s(ui);
        AddClipArt(s.Document, {1000, 1000, 3000, 2000}, picture);
        const std::string layout = dir.File("cut.lof");
        ASSERT_TRUE(SaveLayout(s, layout));
        const std::string png = dir.File("out.png");
        const RunResult r = RunProgram(TABULON_EXE, {"render", layout, "-o", png, "--dpi", "100", "--layout"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "tabulon: " + picture + ": Corrupted File\n");
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(png)));
        // Looks at all 200 by 100 pixels of the box: a single one that is not pure white, left by
        // a partly decoded picture, fails the case.
        int inked = 0;
        for (int y = 100; y < 200; ++y) {
            for (int x = 100; x < 300; ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
        }
        EXPECT_EQ(inked, 0);
    }
}

// Prints one layout and looks at the PDF in three ways: the list of its stored pictures, the
// bitmap extracted and compared pixel by pixel, and the page rasterised to find the SVG's colours.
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
    // Two heading lines and at least two showings; with one alone, the single object number below
    // would prove nothing.
    ASSERT_GT(rows.size(), 3u);
    std::set<std::string> objects;
    for (size_t i = 2; i < rows.size(); ++i) {
        std::istringstream row(rows[i]);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
        // The columns are read by position, split at blanks; the object number is the eleventh and
        // tells whether two rows are the same stored picture.
        row >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object;
        EXPECT_EQ(width + "x" + height, "100x24") << rows[i];
        EXPECT_EQ(enc, "image") << rows[i];
        EXPECT_EQ(type + " " + color + " " + bpc, "image gray 1") << rows[i];  // the black-and-white bitmap at one bit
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
    // The bitmap gives one row per label. The SVG's box is 90 by 30 pixels at 100 dpi, so a half
    // has at most about 1350, and 1000 allows for blended edges, which Near counts as neither
    // colour.
    const int labels = int(rows.size()) - 2;
    EXPECT_GT(red, labels * 1000);
    EXPECT_NEAR(red, blue, red / 50);
}

// The file after its start-of-image marker, comment segments at the front left out.
std::vector<uint8_t> AfterLeadingComments(const std::vector<uint8_t>& jpeg)
{
    // 2 skips the start-of-image marker FF D8. A comment segment is FF FE and a two-byte length,
    // high byte first, that counts itself but not the marker, hence 2 + length: a length of 16 at
    // offset 2 moves on to 20. The test on at + 4 keeps the four bytes read within the data.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] == 0xFE) at += 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    // A length that points past the end gives an empty result instead of an iterator out of range.
    return std::vector<uint8_t>(jpeg.begin() + std::ptrdiff_t(std::min(at, jpeg.size())), jpeg.end());
}

TEST(ClipArtCommand, JpegPicturesGoIntoThePdfAsTheirOwnData)
{
    TempDir dir;
    ScriptedUi ui;
    TProgramState s(ui);
    AddClipArt(s.Document, {100, 100, 1000, 700}, Fixture("colour24_convert.jpg"));
    AddClipArt(s.Document, {1100, 100, 2000, 700}, Fixture("colour_palette_progressive_convert.jpg"));
    // A JPEG finer than the PDF engine's own encoding of it: stored as its pixels, not
    // encoded a second time.
    const std::string fine = dir.File("fine.jpg");
    ASSERT_TRUE(QImage(QString::fromStdString(Fixture("colour24.ppm"))).save(QString::fromStdString(fine), "JPEG", 100));
    AddClipArt(s.Document, {2100, 100, 3000, 700}, fine);
    const std::string layout = dir.File("LABELS.LOF");
    ASSERT_TRUE(SaveLayout(s, layout));
    const std::string pdf = dir.File("out.pdf");
    const RunResult r = RunProgram(TABULON_EXE, {"print", layout, "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err;

    // Three stored pictures however many labels show them: the two JPEGs as JPEG, the fine
    // one as pixels.
    const std::vector<std::string> rows = Lines(fixtures::ToolOutput("pdfimages -list " + ShellQuoted(pdf)));
    // Three pictures a label: six rows with the two headings mean four showings, so at least a
    // second label is there to share them.
    ASSERT_GT(rows.size(), 5u);
    std::map<std::string, std::string> encodings;  // by object
    for (size_t i = 2; i < rows.size(); ++i) {
        std::istringstream row(rows[i]);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
        row >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object;
        encodings[object] = enc;
    }
    // A multiset, since the two JPEG entries must both count; object numbers, and so the order of
    // the map, do not matter.
    std::multiset<std::string> kinds;
    for (const auto& [object, enc] : encodings) kinds.insert(enc);
    EXPECT_EQ(kinds, (std::multiset<std::string>{"image", "jpeg", "jpeg"}));
    // Each is its file: the same bytes after a comment that makes room.
    fixtures::ToolOutput("pdfimages -f 1 -l 1 -j " + ShellQuoted(pdf) + " " + ShellQuoted(dir.File("img")));
    const struct {
        const char* stored;
        const char* file;
    } cases[] = {{"img-000.jpg", "colour24_convert.jpg"}, {"img-001.jpg", "colour_palette_progressive_convert.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> stored = ReadBytes(dir.File(c.stored));
        const std::vector<uint8_t> original = ReadBytes(Fixture(c.file));
        ASSERT_GE(stored.size(), original.size());
        EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 2), (std::vector<uint8_t>{0xFF, 0xD8}));
        // Only the stored side has its leading comments stripped, so a fixture that begins with a
        // comment segment of its own would not match.
        EXPECT_EQ(AfterLeadingComments(stored), std::vector<uint8_t>(original.begin() + 2, original.end()));
    }
}

} // namespace
} // namespace tabulon
