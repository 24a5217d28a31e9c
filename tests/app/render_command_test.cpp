#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QGuiApplication>
#include <QImage>

#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/model/view_mapping.h"
#include "core/print/layout_picture.h"
#include "core/print/page_composition.h"
#include "core/print/record_source.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/picture/qt_image_library.h"
#include "qt/surface/image_surface.h"
#include "support/busy_layout.h"
#include "support/no_records.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

// No working directory is given, so the callers pass full paths made by TempDir.
RunResult Render(const std::vector<std::string>& args)
{
    std::vector<std::string> all{"render"};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(TABULON_EXE, all);
}

// A red box without outline, a database field and a serial text starting at 7.
std::string WriteLayout(const TempDir& dir)
{
    ScriptedUi ui;
    TProgramState s(ui);
    TLabelDocument& d = s.Document;
    TObjectStyle red = StartupStyle();
    red.PenWidth = 0;
    red.FillColor = RGB(255, 0, 0);
    // The page is 8500 x 11000 world units for 8.5 x 11 inches, so 1000 units are an inch: this
    // box runs from 1 to 2 inches across and from 1 to 1.5 down.
    AddRectangle(d, 1000, 1000, 2000, 1500, red);

    TDbFieldParams field;
    field.Name.SetText("Name");
    field.Length.SetText("12");
    field.Height.SetText("20");
    AddBlock(d, okDBField, {3000, 1000, 5000, 1500}, WriteDbFieldParams(field));

    TSerialTextParams serial;
    // Start 7, length 3 and zero padding together make the printed text 007.
    serial.Start.SetText("7");
    serial.Length.SetText("3");
    serial.Increment.SetText("1");
    serial.PadZero = 1;
    AddBlock(d, okSerialText, {1000, 3000, 1000, 3000}, WriteSerialTextParams(serial));

    const std::string path = dir.File("label.lof");
    // ASSERT_TRUE returns without a value and cannot be used in a function that returns one. A
    // failed save is recorded here, and the caller goes on with the path.
    EXPECT_TRUE(SaveLayout(s, path));
    return path;
}

// Counts the pixels darker than middle grey in x1 .. x2 - 1 by y1 .. y2 - 1; the rectangle must
// lie within the image.
int DarkPixels(const QImage& image, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            // Pure red has a qGray of 255 x 11 / 32 = 87 and counts as dark, so a rectangle meant
            // to measure text must keep clear of the red box.
            if (qGray(image.pixel(x, y)) < 128) ++n;
        }
    }
    return n;
}

TEST(RenderCommand, DrawsTheLayoutAsItPrintsOnAWhitePage)
{
    TempDir dir;
    const std::string png = dir.File("out.png");
    const RunResult r = Render({WriteLayout(dir), "-o", png, "--dpi", "100", "--layout"});
    ASSERT_EQ(r.status, 0) << r.err;

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png)));
    // 8.5 x 11 in at 100 dpi; 100 dpi is 3937 dots per metre.
    EXPECT_EQ(image.width(), 850);
    EXPECT_EQ(image.height(), 1100);
    EXPECT_EQ(image.dotsPerMeterX(), 3937);

    // One world unit is 851 / 8500 pixels across and 1101 / 11000 down: the box lies on
    // 100 .. 200 x 100 .. 150.
    EXPECT_EQ(image.pixel(150, 125), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(103, 103), qRgb(255, 0, 0));
    // This probe and the next two lie 5 pixels outside the left, right and bottom edges, level
    // with the box in the other direction, so each tests one edge alone.
    EXPECT_EQ(image.pixel(95, 125), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(205, 125), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(150, 155), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));

    // The database field prints the empty record: neither its frame nor its name.
    EXPECT_EQ(DarkPixels(image, 290, 90, 510, 160), 0);
    // The serial text prints 007 (16 x 1.04 = 17 pixels high) above its anchor (100, 300).
    EXPECT_GT(DarkPixels(image, 100, 280, 140, 301), 20);
    // Text 17 pixels high on a baseline near 300 starts at about 283. Ink between 230 and 277
    // would mean that it is too large or placed too high.
    EXPECT_EQ(DarkPixels(image, 60, 230, 200, 278), 0);
}

TEST(RenderCommand, DefaultsTo300Dpi)
{
    TempDir dir;
    const std::string png = dir.File("out.png");
    const RunResult r = Render({WriteLayout(dir), "--layout", "-o", png});
    ASSERT_EQ(r.status, 0) << r.err;
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png)));
    EXPECT_EQ(image.width(), 2550);
    EXPECT_EQ(image.height(), 3300);
    // 1000 x 2551 / 8500 = 300.1: the box begins at pixel 300.
    EXPECT_EQ(image.pixel(301, 301), qRgb(255, 0, 0));
    // Row 301 is inside the box, so white here can only come from the left edge: column 297 is 3
    // pixels before it.
    EXPECT_EQ(image.pixel(297, 301), qRgb(255, 255, 255));
}

// A PNG's bit depth and colour type, from its header.
std::pair<int, int> PngDepthAndType(const std::string& png)
{
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing or cut-off file gives {0, 0}, and 0 is no valid PNG bit depth, so the callers'
    // checks against real values fail.
    if (bytes.size() < 26) return {0, 0};
    // The signature takes 8 bytes, the first chunk's length and type 8, width and height 8 more:
    // depth is byte 24 and colour type byte 25. The cast keeps a signed char from turning
    // negative.
    return {uint8_t(bytes[24]), uint8_t(bytes[25])};
}

// A grey or black-and-white PNG decoded by netpbm: one grey value (0 black .. 255 white) a pixel.
struct GreyPicture {
    std::string magic;
    int width = 0, height = 0;
    std::vector<uint8_t> grey;
    int At(int x, int y) const { return grey[size_t(y) * size_t(width) + size_t(x)]; }
};

// Pipes the file through pngtopnm and parses the header and pixels it prints. If the tool fails,
// or answers with a format other than P4 or 8-bit P5, such as P6 for a colour picture, grey stays
// empty; callers must check that before using At.
GreyPicture ReadGreyPng(const std::string& png)
{
    std::string pnm;
    if (FILE* p = popen(("pngtopnm " + ShellQuoted(png) + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) pnm.append(buffer, n);
        pclose(p);
    }
    GreyPicture picture;
    std::istringstream in(pnm);
    in >> picture.magic >> picture.width >> picture.height;
    int maxval = 1;
    // Only P5 has a maximum value in its header; reading one from P4 would eat into the pixel
    // data.
    if (picture.magic == "P5") in >> maxval;
    // Exactly one whitespace byte ends the header. Skipping more could drop pixel bytes that
    // happen to look like blanks.
    in.get();
    const size_t pixels = size_t(picture.width) * size_t(picture.height);
    if (picture.magic == "P5" && maxval == 255) {
        picture.grey.resize(pixels);
        in.read(reinterpret_cast<char*>(picture.grey.data()), std::streamsize(pixels));
    } else if (picture.magic == "P4") {
        // Rows of bits, 1 for black, the leftmost pixel in the highest bit.
        const size_t rowBytes = (size_t(picture.width) + 7) / 8;
        // Each row is padded to whole bytes: 850 pixels take 107 bytes, with 6 bits unused at the
        // end.
        std::vector<uint8_t> rows(rowBytes * size_t(picture.height));
        in.read(reinterpret_cast<char*>(rows.data()), std::streamsize(rows.size()));
        picture.grey.resize(pixels);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Pixel 10, for example, is in byte 1 of its row under the mask 0x80 >> 2 = 0x20.
                const bool black = rows[size_t(y) * rowBytes + size_t(x / 8)] & (0x80 >> (x % 8));
                picture.grey[size_t(y) * size_t(picture.width) + size_t(x)] = black ? 0 : 255;
            }
        }
    }
    return picture;
}

TEST(RenderCommand, WritesGreyOrBlackAndWhiteWhenAsked)
{
    TempDir dir;
    const std::string layout = WriteLayout(dir);
    struct Row {
        const char* colours;
        int depth;  // PNG bit depth
        int red;    // the grey of the red box
    } rows[] = {
        {"grey", 8, 87},  // red weighs 11 of 32
        {"mono", 1, 0},   // darker than half: black
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.colours);
        const std::string png = dir.File(std::string(row.colours) + ".png");
        const RunResult r = Render({layout, "-o", png, "--dpi", "100", "--layout", "--colours", row.colours});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(PngDepthAndType(png).first, row.depth);
        const GreyPicture picture = ReadGreyPng(png);
        ASSERT_FALSE(picture.grey.empty()) << "netpbm reads it as grey";
        ASSERT_EQ(picture.width, 850);
        ASSERT_EQ(picture.height, 1100);
        EXPECT_NEAR(picture.At(150, 125), row.red, 2);
        EXPECT_EQ(picture.At(205, 125), 255);
        EXPECT_EQ(picture.At(5, 5), 255);
        // The serial text's ink, and nothing but white around it.
        int dark = 0;
        for (int y = 280; y < 301; ++y) {
            for (int x = 100; x < 140; ++x) dark += picture.At(x, y) < 128;
        }
        EXPECT_GT(dark, 20);
        if (row.depth == 1) {
            EXPECT_TRUE(std::all_of(picture.grey.begin(), picture.grey.end(), [](uint8_t g) { return g == 0 || g == 255; }));
        }
        // GreyPicture carries no resolution, so the file is loaded again with Qt to read it.
        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(png)));
        EXPECT_EQ(image.dotsPerMeterX(), 3937) << "the resolution is kept";
    }
    // Colour is the default, and the same when named.
    const std::string named = dir.File("colour.png"), unnamed = dir.File("default.png");
    ASSERT_EQ(Render({layout, "-o", named, "--dpi", "100", "--layout", "--colours", "colour"}).status, 0);
    ASSERT_EQ(Render({layout, "-o", unnamed, "--dpi", "100", "--layout"}).status, 0);
    // This compares the headers, not the pixels. Two unreadable files would also be equal as {0,
    // 0}; the check for type 2 below rules that out.
    EXPECT_EQ(PngDepthAndType(named), PngDepthAndType(unnamed));
    EXPECT_EQ(PngDepthAndType(named).second, 2) << "RGB";
}

// Fonts need an application; it draws on Qt's offscreen platform, as the command does.
void EnsureGuiApplication()
{
    if (QCoreApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    // Qt puts the user's locale in force; the other tests read the tools' numbers in C's.
    std::setlocale(LC_ALL, "C");
}


// The command draws its page in bands of a few hundred rows and writes each band as it is
// done; the picture is the page drawn whole into one image, here in this process, and the
// reduced colours are that picture's pixels in grey (qGray) or black below grey 128.
TEST(RenderCommand, ThePageDrawnInBandsIsThePageDrawnWhole)
{
    EnsureGuiApplication();
    TempDir dir;
    const std::string picture = std::string(TABULON_FIXTURES_DIR) + "/pictures/colour24_convert.png";
    const std::string layout = dir.File("busy.lof");
    {
        ScriptedUi ui;
        TProgramState s(ui);
        FillBusyLayout(s.Document, picture);
        ASSERT_TRUE(SaveLayout(s, layout));
    }
    constexpr double kDpi = 150;
    const auto whole = [&](bool labels) {
        ScriptedUi ui;
        TProgramState s(ui);
        EXPECT_TRUE(LoadLayout(s, layout));
        QtImageLibrary library;
        s.Pictures.Installed = &library;
        PictureJob job(s.Pictures);
        ResetPageView(s.Document, s.PageWidth, s.PageHeight);
        const TPictureSize size = LayoutPictureSize(s, kDpi);
        ImageSurface page(size.Width, size.Height, kDpi);
        if (labels) {
            // The shipped list's first stock is the one a program starts with.
            fixtures::NoRecords records;
            ComposePage(s, records, page.surface, RealRect{0, 0, double(size.Width), double(size.Height)}, 1, {});
        } else {
            DrawLayoutPicture(page.surface, s, kDpi, nullptr);
        }
        page.surface.End();
        return page.image;
    };
    for (const bool labels : {false, true}) {
        const QImage expected = whole(labels);
        ASSERT_EQ(expected.height(), 1650);
        for (const char* colours : {"colour", "grey", "mono"}) {
            SCOPED_TRACE(std::string(labels ? "labels, " : "layout, ") + colours);
            const std::string png = dir.File(std::string(colours) + ".png");
            std::vector<std::string> args{layout, "-o", png, "--dpi", "150", "--colours", colours};
            if (labels) {
                for (const char* a : {"--stocks", TABULON_DATA_DIR "/LBSPECS.DAT", "--stock", "0"}) args.push_back(a);
            } else {
                args.push_back("--layout");
            }
            const RunResult r = Render(args);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            QImage written;
            ASSERT_TRUE(written.load(QString::fromStdString(png)));
            ASSERT_EQ(written.size(), expected.size());
            const QImage rgb = written.convertToFormat(QImage::Format_RGB32);
            int differing = 0, firstRow = -1;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    const QRgb want = expected.pixel(x, y);
                    const int grey = qGray(want);
                    const QRgb reduced = colours[0] == 'c'   ? want | 0xFF000000u
                                         : colours[0] == 'g' ? qRgb(grey, grey, grey)
                                         : grey < 128        ? qRgb(0, 0, 0)
                                                             : qRgb(255, 255, 255);
                    if (rgb.pixel(x, y) != reduced && differing++ == 0) firstRow = y;
                }
            }
            EXPECT_EQ(differing, 0) << "first in row " << firstRow;
        }
    }
}

// The PNG is written as the bands are drawn; a file that cannot grow (here a limit on file
// sizes, the writes then refused as on a full disk) fails the command with the system's
// reason, and the picture it was to replace stays as it was, with nothing left beside it.
TEST(RenderCommand, AWriteThatFailsMidwayLeavesTheOldPicture)
{
    TempDir dir;
    const std::string layout = WriteLayout(dir);
    const std::string png = dir.File("out.png");
    dir.Write("out.png", "the old picture");
    // 8 blocks of 512 bytes: less than a colour page at 300 dpi, even a page this empty.
    const std::string command = "trap '' XFSZ; ulimit -f 8; LC_ALL=C exec " + ShellQuoted(TABULON_EXE) + " render " +
                                ShellQuoted(layout) + " --layout -o " + ShellQuoted(png) + " --colours colour";
    const RunResult r = RunProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("tabulon: " + png + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    const std::vector<uint8_t> old = ReadBytes(png);
    EXPECT_EQ(std::string(old.begin(), old.end()), "the old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2)
        << "the layout and the old picture";
}

TEST(RenderCommand, RefusesBadUsageAndBadFiles)
{
    TempDir dir;
    const std::string layout = WriteLayout(dir);
    const std::string png = dir.File("out.png");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* why;
    };
    // Status 2 stands for arguments refused, 1 for a file that cannot be read or written. Where a
    // usage case names a layout, it is a good one, so the arguments alone must cause the refusal.
    const Case cases[] = {
        {{layout, "--layout"}, 2, "no output"},
        {{"-o", png, "--layout"}, 2, "no layout"},
        {{layout, "-o", png, "--layout", "--copies", "2"}, 2, "a print option"},
        {{layout, "-o", png, "--layout", "--dpi"}, 2, "--dpi without a value"},
        {{layout, "-o", png, "--layout", "--dpi", "abc"}, 2, "--dpi not a number"},
        {{layout, "-o", png, "--layout", "--dpi", "5000"}, 2, "--dpi too large"},
        {{layout, "-o", png, "--layout", "--scale"}, 2, "unknown option"},
        {{layout, "-o", png, "--layout", "--colours", "sepia"}, 2, "--colours not a known one"},
        {{layout, "-o", png, "--layout", "--colours"}, 2, "--colours without a value"},
        {{layout, layout, "-o", png, "--layout"}, 2, "two layouts"},
        {{dir.File("missing.lof"), "-o", png, "--layout"}, 1, "no such layout"},
        {{layout, "-o", dir.File("no/such/dir/out.png"), "--layout"}, 1, "unwritable output"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const RunResult r = Render(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.err.empty());
    }
}

} // namespace
} // namespace tabulon
