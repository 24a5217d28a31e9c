// Draws the program's artwork and writes it as PNG files into the folder named on the command
// line (app/resources when run from the source tree):
//   buttons/NNNN.png   the 27 x 27 button pictures, by bitmap id, in the 16 VGA colours
//   bars/NNNN.png      the 32 x 32 button frames, the 8 x 8 pattern and the status notch
//   cursors/NAME.png   the 32 x 32 tool cursors; cursors/hotspots.txt their hot spots
//   icons/labelicon-N.png and icons/labelicon.png   the program icon
//   splash.png         the start-up picture
//   tabulon.qrc        the list of them that the program is built with
// The pictures are committed; run this again after changing it:
//   cmake --build build --target tabulon_artwork && build/app/tabulon_artwork app/resources
// Everything small is drawn pixel by pixel without antialiasing, in one style: black outlines,
// flat VGA colours on the light grey of a button face.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// The 16 colours of the pictures.
const QColor kBlack(0, 0, 0), kNavy(0, 0, 128), kGreen(0, 128, 0), kTeal(0, 128, 128),
    kMaroon(128, 0, 0), kPurple(128, 0, 128), kOlive(128, 128, 0), kGrey(128, 128, 128),
    kSilver(192, 192, 192), kBlue(0, 0, 255), kLime(0, 255, 0), kCyan(0, 255, 255),
    kRed(255, 0, 0), kMagenta(255, 0, 255), kYellow(255, 255, 0), kWhite(255, 255, 255);

// Creates the picture's folder if it is missing, writes the PNG and names the path on stderr when
// that fails. The callers collect the result with &=, so one failed picture does not keep the rest
// of its group from being tried.
bool Save(const QImage& image, const QString& path)
{
    // The result is not looked at: without the folder the save below fails, and that is reported.
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "draw_artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A pixel painter for the small pictures: no antialiasing, pixel centres on whole numbers.
struct Pixels {
    // The image is declared before its painter on purpose: members are destroyed in reverse order,
    // so the painter is gone before the pixels it draws on.
    QImage image;
    QPainter p;
    explicit Pixels(int w, int h, QColor background) : image(w, h, QImage::Format_ARGB32)
    {
        image.fill(background);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    // Ends the painting for a picture that was dropped without a call to Done().
    ~Pixels()
    {
        if (p.isActive()) p.end();
    }
    // Call it once, when the drawing is complete. The painter ends before the image is handed out,
    // so Line, Box and the other painter calls have no effect afterwards.
    QImage Done()
    {
        p.end();
        return image;
    }
    // Writes into the image directly, past the painter, so the painter's pen and brush neither
    // matter nor change. The place must lie inside the picture; QImage refuses others with a
    // warning.
    void Dot(int x, int y, QColor c) { image.setPixelColor(x, y, c); }
    // Both end points are drawn: the square cap carries the stroke over the last pixel, where a
    // flat cap would stop short. A wider pen therefore also reaches beyond both ends by half its
    // width.
    void Line(int x1, int y1, int x2, int y2, QColor c, int width = 1)
    {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawLine(x1, y1, x2, y2);
    }
    // Filled box with an outline, both ends inclusive.
    void Box(int x1, int y1, int x2, int y2, QColor fill, QColor outline = kBlack)
    {
        // fillRect takes a size while drawRect with a one pixel pen covers one pixel more than its
        // size, hence + 1 here and none below. From 3 to 23 the fill is 21 pixels wide, and the
        // outline rectangle of width 20 ends on column 23 as well.
        p.fillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, fill);
        // An invalid colour, QColor(), means no outline.
        if (outline.isValid()) {
            p.setPen(outline);
            p.setBrush(Qt::NoBrush);
            p.drawRect(x1, y1, x2 - x1, y2 - y1);
        }
    }
    void Fill(int x1, int y1, int x2, int y2, QColor fill) { p.fillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, fill); }
    // The corners are those of the box around the ellipse. An invalid fill or outline colour
    // leaves that part out, as the magnifier's lens does with its outline.
    void Ellipse(int x1, int y1, int x2, int y2, QColor fill, QColor outline = kBlack, int width = 1)
    {
        p.setPen(outline.isValid() ? QPen(outline, width) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(x1, y1, x2 - x1, y2 - y1);
    }
    // The last point is joined to the first by the painter, so the lists do not repeat it.
    void Polygon(std::initializer_list<QPoint> points, QColor fill, QColor outline = kBlack)
    {
        p.setPen(outline.isValid() ? QPen(outline) : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawPolygon(QPolygon(QList<QPoint>(points)));
    }
};

// ---- the button pictures ----------------------------------------------------------------

using Glyph = std::function<void(Pixels&)>;

// Serves both zoom pictures. The horizontal bar is drawn for each; the plus adds an upright stroke
// through the same centre, column 10 and row 10.
void Magnifier(Pixels& g, bool plus)
{
    g.Ellipse(3, 3, 17, 17, kWhite, kBlack, 2);
    g.Ellipse(6, 6, 14, 14, kCyan, QColor());
    g.Line(7, 10, 13, 10, kBlack, 2);
    if (plus) g.Line(10, 7, 10, 13, kBlack, 2);
    g.Line(17, 17, 23, 23, kMaroon, 3);
    g.Dot(24, 24, kMaroon);
}

// The common background of the append, delete, update and find pictures. They draw it first and
// then put their sign over its lower right part.
void RecordCard(Pixels& g)
{
    g.Box(2, 4, 20, 20, kWhite);
    g.Fill(3, 5, 19, 7, kNavy);
    // Each row is centred on y: for 10 the field's box takes rows 9 to 11, which leaves one yellow
    // row inside the grey outline, level with the short grey line.
    for (int y : {10, 13, 16}) {
        g.Line(5, y, 8, y, kGrey);
        g.Box(10, y - 1, 17, y + 1, kYellow, kGrey);
    }
}

// The tip sits at tipX on row 13, the middle of the 27 rows, and the base 9 columns behind it.
// Next has its tip at 18 and base at 9, previous its tip at 8 and base at 17, so the two mirror
// each other about column 13.
void Triangle(Pixels& g, int tipX, bool right, QColor c)
{
    const int baseX = right ? tipX - 9 : tipX + 9;
    g.Polygon({{baseX, 4}, {tipX, 13}, {baseX, 22}}, c);
}

void Sheet(Pixels& g, int x1, int y1, int x2, int y2)
{
    g.Box(x1, y1, x2, y2, kWhite);
}

// The key is the picture's id and becomes its file name in DrawButtons, so changing a key renames
// the resource. The map is built on the first call and shared from then on.
const std::map<int, Glyph>& Glyphs()
{
    static const std::map<int, Glyph> glyphs = {
        {1780, [](Pixels& g) {  // save: a disk
             g.Box(3, 3, 23, 23, kNavy);
             g.Box(7, 3, 19, 10, kSilver);
             g.Fill(15, 5, 17, 8, kNavy);
             g.Box(6, 14, 20, 23, kWhite);
             g.Line(8, 17, 18, 17, kGrey);
             g.Line(8, 20, 18, 20, kGrey);
         }},
        {1708, [](Pixels& g) { Magnifier(g, false); }},
        {1709, [](Pixels& g) { Magnifier(g, true); }},
        {1738, [](Pixels& g) {  // database field: a drum of records and a field box
             g.Box(3, 6, 15, 20, kTeal, QColor());
             g.Line(3, 6, 3, 20, kBlack);
             g.Line(15, 6, 15, 20, kBlack);
             g.Ellipse(3, 17, 15, 23, kTeal);
             g.Ellipse(3, 3, 15, 9, kCyan);
             g.Box(12, 12, 24, 19, kYellow);
             g.Line(14, 14, 14, 17, kBlack);
             g.Line(15, 14, 16, 14, kBlack);
         }},
        {1739, [](Pixels& g) {  // label stock: a sheet of labels
             Sheet(g, 4, 2, 22, 24);
             for (int r = 0; r < 4; ++r) {
                 for (int c = 0; c < 2; ++c) {
                     // Two columns start at 6 and 14 and four rows at 4, 9, 14 and 19. A label
                     // takes 7 by 4 pixels with its outline, so one white pixel stays between
                     // neighbours and the last label ends at column 20, row 22, inside the sheet.
                     const int x = 6 + c * 8, y = 4 + r * 5;
                     g.Box(x, y, x + 6, y + 3, kYellow, kGrey);
                 }
             }
         }},
        {1714, [](Pixels& g) {  // select: the arrow
             // The outline runs from the tip at the upper left down the straight edge, round the
             // tail and back, the same form as the pointing cursors further down.
             g.Polygon({{7, 3}, {7, 20}, {11, 16}, {14, 23}, {17, 22}, {14, 15}, {19, 15}}, kWhite);
         }},
        {1727, [](Pixels& g) {  // clip art: a framed picture
             g.Box(2, 4, 24, 22, kWhite);
             g.Fill(4, 6, 22, 20, kCyan);
             g.Ellipse(16, 7, 20, 11, kYellow, kOlive);
             g.Polygon({{4, 20}, {10, 11}, {15, 17}, {17, 14}, {22, 20}}, kGreen, kGreen);
         }},
        {1715, [](Pixels& g) {  // text: a capital A with a base line
             // One closed outline makes both legs and leaves the space between them open; the fill
             // that follows adds the cross stroke.
             g.Polygon({{5, 21}, {11, 4}, {15, 4}, {21, 21}, {17, 21}, {13, 9}, {9, 21}}, kNavy);
             g.Fill(9, 14, 17, 16, kNavy);
             g.Line(3, 23, 23, 23, kBlack);
         }},
        {1782, [](Pixels& g) {  // fast address: an envelope with address lines
             g.Box(2, 5, 24, 21, kWhite);
             g.Box(18, 7, 22, 11, kRed, kMaroon);
             g.Line(6, 12, 15, 12, kNavy);
             g.Line(6, 15, 17, 15, kNavy);
             g.Line(6, 18, 13, 18, kNavy);
         }},
        {1776, [](Pixels& g) {  // bar code
             g.Box(2, 4, 24, 22, kWhite);
             int x = 5;
             // The numbers are bar widths, each followed by a gap of one pixel. Starting at 5 the
             // bars begin at 5, 7, 10, 12, 14, 17, 19 and 22, so the last one still lies inside
             // the frame's right edge at 24. A wider or further bar needs that sum done again.
             for (int w : {1, 2, 1, 1, 2, 1, 2, 1}) {
                 g.Fill(x, 6, x + w - 1, 17, kBlack);
                 x += w + 1;
             }
             g.Line(5, 20, 21, 20, kGrey);
         }},
        {1718, [](Pixels& g) { g.Line(4, 22, 22, 4, kBlack, 2); }},
        {1719, [](Pixels& g) { g.Box(3, 6, 23, 20, kYellow); }},
        {1720, [](Pixels& g) { g.Ellipse(3, 3, 23, 23, kLime, kBlack, 1); }},
        {1746, [](Pixels& g) {  // first
             // The triangles with tips at 8 and 14 reach back to 17 and 23, so the second partly
             // covers the first. The last-record picture uses the mirrored places: tips at 18 and
             // 12, bar at 19 to 21.
             g.Fill(5, 4, 7, 22, kBlack);
             Triangle(g, 8, false, kNavy);
             Triangle(g, 14, false, kNavy);
         }},
        {1748, [](Pixels& g) { Triangle(g, 8, false, kNavy); }},  // previous
        {1750, [](Pixels& g) { Triangle(g, 18, true, kNavy); }},  // next
        {1752, [](Pixels& g) {  // last
             Triangle(g, 12, true, kNavy);
             Triangle(g, 18, true, kNavy);
             g.Fill(19, 4, 21, 22, kBlack);
         }},
        {1754, [](Pixels& g) {  // append
             RecordCard(g);
             // Two crossed green bars, then the same cross in lime one pixel smaller on every
             // side, which leaves a green rim. The lime has to come second.
             g.Fill(17, 15, 25, 19, kGreen);
             g.Fill(19, 13, 23, 21, kGreen);
             g.Fill(18, 16, 24, 18, kLime);
             g.Fill(20, 14, 22, 20, kLime);
         }},
        {1758, [](Pixels& g) {  // delete
             RecordCard(g);
             g.Line(16, 14, 24, 22, kRed, 3);
             g.Line(24, 14, 16, 22, kRed, 3);
         }},
        {1756, [](Pixels& g) {  // update: a tick
             RecordCard(g);
             g.Line(15, 18, 18, 21, kGreen, 3);
             g.Line(18, 21, 24, 13, kGreen, 3);
         }},
        {1760, [](Pixels& g) {  // find
             RecordCard(g);
             g.Ellipse(12, 11, 21, 20, kCyan, kBlack, 2);
             g.Line(20, 19, 24, 23, kMaroon, 3);
         }},
        {1761, [](Pixels& g) {  // sort: A over Z and an arrow
             // The upper polygon with its cross stroke is the A; two flat bars joined by a slanted
             // line are the Z. The arrow to their right is a shaft of three columns with a
             // separate head.
             g.Polygon({{3, 11}, {6, 2}, {8, 2}, {11, 11}, {9, 11}, {7, 5}, {5, 11}}, kNavy);
             g.Fill(5, 8, 9, 9, kNavy);
             g.Fill(3, 14, 11, 15, kNavy);
             g.Line(10, 15, 4, 22, kNavy, 2);
             g.Fill(3, 22, 11, 23, kNavy);
             g.Fill(17, 3, 19, 18, kBlack);
             g.Polygon({{14, 18}, {22, 18}, {18, 23}}, kBlack);
         }},
    };
    return glyphs;
}

// Gives each picture a fresh painter and silver ground, so no pen or brush is carried from one to
// the next. A failed file turns the result false, but the loop goes on and the other pictures are
// still written.
bool DrawButtons(const QString& dir)
{
    bool ok = true;
    for (const auto& [id, draw] : Glyphs()) {
        Pixels g(27, 27, kSilver);
        draw(g);
        ok &= Save(g.Done(), QStringLiteral("%1/buttons/%2.png").arg(dir).arg(id));
    }
    return ok;
}

// ---- the bars' own bitmaps ---------------------------------------------------------------

bool DrawBarBitmaps(const QString& dir)
{
    bool ok = true;
    {  // 1280 raised: black outline, two pixels of white top and left, dark grey bottom and right
        Pixels g(32, 32, kSilver);
        // The order matters: the white edges are laid first and the grey ones over them, which
        // turns the lower left and upper right corners grey. The four dots then put white back on
        // one diagonal of each of those two corners.
        g.Fill(1, 1, 30, 2, kWhite);
        g.Fill(1, 1, 2, 30, kWhite);
        g.Fill(1, 29, 30, 30, kGrey);
        g.Fill(29, 1, 30, 30, kGrey);
        g.Dot(1, 30, kWhite);
        g.Dot(2, 29, kWhite);
        g.Dot(30, 1, kWhite);
        g.Dot(29, 2, kWhite);
        g.p.setPen(kBlack);
        // With the one pixel pen a size of 31 reaches column and row 31, the last of the 32.
        g.p.drawRect(0, 0, 31, 31);
        ok &= Save(g.Done(), dir + "/bars/1280.png");
    }
    {  // 1281 pressed: black outline, one pixel of dark grey top and left
        Pixels g(32, 32, kSilver);
        g.Fill(1, 1, 30, 1, kGrey);
        g.Fill(1, 1, 1, 30, kGrey);
        g.p.setPen(kBlack);
        g.p.drawRect(0, 0, 31, 31);
        ok &= Save(g.Done(), dir + "/bars/1281.png");
    }
    {  // 1702 the checkerboard of disabled pictures
        Pixels g(8, 8, kWhite);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Pixels with an odd sum are grey: (0, 0) stays white and (1, 0) is grey. As the
                // side is even, copies laid side by side continue the pattern without a seam.
                if ((x + y) % 2) g.Dot(x, y, kGrey);
            }
        }
        ok &= Save(g.Done(), dir + "/bars/1702.png");
    }
    {  // 1463 the notch: the upper half closes a separator's groove against the top edge,
       // the lower half against the bottom edge (W white, S silver, G dark grey)
        const char* rows[8] = {
            "WWWGWWWW",  //
            "SWSGWSGS",  //
            "GWSGWSGG",  //
            "SWSGWSGS",  //
            "SWSGWSGS",  //
            "WWSGWWWW",  //
            "SSSGSSSS",  //
            "GGGGGGGG",  //
        };
        Pixels g(8, 8, kSilver);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const char c = rows[y][x];
                // Any letter other than W and G gives silver. The rows must keep eight letters
                // each, as the loop reads that many.
                g.Dot(x, y, c == 'W' ? kWhite : c == 'G' ? kGrey : kSilver);
            }
        }
        ok &= Save(g.Done(), dir + "/bars/1463.png");
    }
    return ok;
}

// ---- the tool cursors --------------------------------------------------------------------

// A cursor is a black cross with a white edge and the tool's small sign below and right of
// it, or (for the tools that point rather than place) a picture of its own. Transparent
// elsewhere.
struct Cursor {
    // Names both the PNG file and the line in hotspots.txt, so it must be unique and free of
    // spaces.
    const char* name;
    // In pixels of the 32 x 32 picture, from its upper left corner. It has to match what draw
    // paints: the centre dot of the cross at (8, 8), or the tip of a pointer.
    QPoint hotSpot;
    std::function<void(Pixels&)> draw;
};

// Runs all the strokes wide in white and then all of them thin in black. Doing it stroke by stroke
// would let the white edge of a later stroke cut into an earlier black one.
void Outlined(Pixels& g, const std::function<void(QColor, int)>& strokes)
{
    strokes(kWhite, 3);
    strokes(kBlack, 1);
}

// The black arms stop at 6 and start again at 10, so the single dot on the hot spot (8, 8) stands
// free and the exact point can be seen.
void Cross(Pixels& g)
{
    Outlined(g, [&](QColor c, int w) {
        g.Line(8, 1, 8, 6, c, w);
        g.Line(8, 10, 8, 15, c, w);
        g.Line(1, 8, 6, 8, c, w);
        g.Line(10, 8, 15, 8, c, w);
    });
    g.Dot(8, 8, kBlack);
}

std::vector<Cursor> Cursors()
{
    // Wraps a sign into a complete drawing: the cross first, the sign on top. The sign is captured
    // by value because the returned function is called long after this one has ended.
    auto withSign = [](std::function<void(Pixels&)> sign) {
        return [sign](Pixels& g) {
            Cross(g);
            sign(g);
        };
    };
    const QColor none;
    return {
        {"WorldCursor", {1, 1}, [](Pixels& g) {
             g.Polygon({{1, 1}, {1, 18}, {5, 14}, {8, 21}, {11, 20}, {8, 13}, {13, 13}}, kWhite);
         }},
        {"ChooseCursor", {1, 1}, [](Pixels& g) {
             g.Polygon({{1, 1}, {1, 18}, {5, 14}, {8, 21}, {11, 20}, {8, 13}, {13, 13}}, kWhite);
             // Uses the painter itself, since Box draws its outline with a solid pen.
             g.p.setPen(QPen(kBlack, 1, Qt::DotLine));
             g.p.setBrush(Qt::NoBrush);
             g.p.drawRect(14, 16, 12, 9);
         }},
        {"ZoomRectCursor", {8, 8}, withSign([](Pixels& g) {
             g.Ellipse(15, 15, 24, 24, kWhite, kBlack, 1);
             g.Line(24, 24, 28, 28, kBlack, 2);
             g.Line(18, 19, 21, 19, kBlack);
             g.Line(19, 18, 19, 21, kBlack);
         })},
        {"PenCursor", {1, 30}, [](Pixels& g) {
             // a pencil whose point is the hot spot
             g.Polygon({{1, 30}, {3, 23}, {22, 4}, {27, 9}, {8, 28}}, kYellow);
             // The white wood, the black point and the red end are laid over the yellow body in
             // turn, so the body's outline can run the full length of the pencil.
             g.Polygon({{1, 30}, {3, 23}, {8, 28}}, kWhite);
             g.Polygon({{1, 30}, {2, 27}, {4, 29}}, kBlack);
             g.Polygon({{22, 4}, {25, 1}, {30, 6}, {27, 9}}, kRed);
         }},
        {"HVLineCursor", {8, 8}, withSign([](Pixels& g) {
             g.Line(15, 21, 27, 21, kBlack);
             g.Line(21, 15, 21, 27, kBlack);
         })},
        {"LineCursor", {8, 8}, withSign([](Pixels& g) { g.Line(15, 27, 27, 15, kBlack); })},
        {"RulerCursor", {8, 8}, withSign([](Pixels& g) {
             g.Box(14, 19, 29, 24, kYellow);
             // Ticks at 16, 19, 22, 25 and 28, the last just inside the right edge at 29.
             for (int x = 16; x < 29; x += 3) g.Line(x, 19, x, 21, kBlack);
         })},
        {"SquareCursor", {8, 8}, withSign([](Pixels& g) { g.Box(16, 16, 26, 26, kWhite); })},
        {"RoundRectCursor", {8, 8}, withSign([](Pixels& g) {
             g.p.setPen(kBlack);
             g.p.setBrush(kWhite);
             g.p.drawRoundedRect(14, 17, 14, 9, 3, 3);
         })},
        {"RectCursor", {8, 8}, withSign([](Pixels& g) { g.Box(14, 17, 28, 26, kWhite); })},
        {"BRectCursor", {8, 8}, withSign([](Pixels& g) {
             g.Box(14, 16, 28, 27, kWhite);
             g.Polygon({{15, 26}, {19, 20}, {22, 24}, {24, 22}, {27, 26}}, kBlack);
         })},
        {"CircleCursor", {8, 8}, withSign([](Pixels& g) { g.Ellipse(16, 16, 27, 27, kWhite); })},
        {"EllipseCursor", {8, 8}, withSign([](Pixels& g) { g.Ellipse(14, 18, 29, 26, kWhite); })},
        {"TextCursor", {8, 8}, withSign([](Pixels& g) {
             g.Polygon({{15, 28}, {20, 15}, {22, 15}, {27, 28}, {25, 28}, {21, 18}, {17, 28}}, kBlack);
             g.Line(18, 24, 24, 24, kBlack);
         })},
        {"AddressCursor", {8, 8}, withSign([](Pixels& g) {
             g.Box(14, 17, 29, 27, kWhite);
             g.Line(16, 20, 24, 20, kBlack);
             g.Line(16, 22, 26, 22, kBlack);
             g.Line(16, 24, 22, 24, kBlack);
         })},
        {"BcodeCursor", {8, 8}, withSign([](Pixels& g) {
             g.Box(14, 17, 29, 27, kWhite);
             int x = 16;
             // The bars begin at 16, 18, 21, 23, 25 and 28, the last in the column before the
             // frame's right edge.
             for (int w : {1, 2, 1, 1, 2, 1}) {
                 g.Fill(x, 19, x + w - 1, 25, kBlack);
                 x += w + 1;
             }
         })},
        {"ArcCursor", {8, 8}, withSign([](Pixels& g) {
             g.p.setPen(QPen(kBlack, 1));
             g.p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
             // This starts at the top and runs a quarter turn to the left, so only the upper left
             // quarter is drawn; the rest of the circle's box may lie outside the picture.
             g.p.drawArc(14, 16, 20, 20, 90 * 16, 90 * 16);
         })},
        {"ParabolaCursor", {8, 8}, withSign([](Pixels& g) {
             QPainterPath path(QPointF(14, 28));
             // The curve does not reach its control point: its crest is halfway between the ends'
             // height and the control's, (28 + 6) / 2 = 17, at column 21.
             path.quadTo(QPointF(21, 6), QPointF(28, 28));
             g.p.setPen(QPen(kBlack, 1));
             g.p.setBrush(Qt::NoBrush);
             g.p.drawPath(path);
         })},
        {"PolygonCursor", {8, 8}, withSign([](Pixels& g) {
             g.Polygon({{15, 27}, {17, 17}, {24, 15}, {29, 22}, {23, 28}}, kWhite);
         })},
        {"PasteCursor", {8, 8}, withSign([](Pixels& g) {
             g.Box(15, 16, 27, 29, kYellow);
             g.Box(18, 14, 24, 18, kWhite);
             g.Box(17, 20, 25, 27, kWhite);
         })},
        {"DBfieldCursor", {8, 8}, withSign([](Pixels& g) {
             g.Box(14, 18, 29, 26, kYellow);
             g.Line(16, 20, 16, 24, kBlack);
             g.Line(17, 20, 18, 20, kBlack);
             g.Line(17, 24, 18, 24, kBlack);
         })},
    };
}

// Every transparent pixel next to a black one turns white, so a cursor shows on any canvas.
QImage Halo(const QImage& in)
{
    QImage out = in;
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            // Only fully transparent pixels can change, so the drawing itself is left as it was.
            if (qAlpha(in.pixel(x, y)) != 0) continue;
            bool nearBlack = false;
            for (int dy = -1; dy <= 1 && !nearBlack; ++dy) {
                for (int dx = -1; dx <= 1 && !nearBlack; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Neighbours beyond the border are skipped, so a drawing that touches the edge
                    // has no white on that side.
                    if (nx < 0 || ny < 0 || nx >= in.width() || ny >= in.height()) continue;
                    // Compares with opaque black exactly. That works because the cursors are drawn
                    // without antialiasing; a blended, nearly black edge would get no halo. The
                    // new white does not count as black, so the halo stays one pixel wide.
                    nearBlack = in.pixel(nx, ny) == qRgba(0, 0, 0, 255);
                }
            }
            if (nearBlack) out.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return out;
}

// Writes the pictures and the hot spot list from the same entries, so the two cannot disagree on a
// name. If the list cannot be opened, no cursor is drawn.
bool DrawCursors(const QString& dir)
{
    bool ok = true;
    QFile spots(dir + "/cursors/hotspots.txt");
    // Has to come before the open, because QFile does not create folders.
    QDir().mkpath(dir + "/cursors");
    if (!spots.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Declared after the file, so it is destroyed first and its buffered text is flushed while the
    // file is still open.
    QTextStream out(&spots);
    out << "# name x y: each cursor's hot spot\n";
    for (const Cursor& c : Cursors()) {
        Pixels g(32, 32, Qt::transparent);
        c.draw(g);
        ok &= Save(Halo(g.Done()), QStringLiteral("%1/cursors/%2.png").arg(dir, c.name));
        out << c.name << ' ' << c.hotSpot.x() << ' ' << c.hotSpot.y() << '\n';
    }
    return ok;
}

// ---- the icon and the splash -------------------------------------------------------------

// The icon on a 256 x 256 design: a yellow label with a punched hole, two lines of text and a
// bar code, tilted a little, on nothing.
void PaintIcon(QPainter& p, int size)
{
    // Paired with the restore at the end, so the caller's scale, pen and hints come back
    // unchanged; the splash goes on painting with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 256.0, size / 256.0);
    // Sizes 16, 22 and 24 get a simpler drawing: upright, with no text lines, and with a thicker
    // outline and wider bars.
    const bool small = size < 32;
    // Moves the centre to the origin, turns, and moves back, so the label tilts about its middle
    // instead of the upper left corner.
    p.translate(128, 128);
    p.rotate(small ? 0 : -12);
    p.translate(-128, -128);
    QPainterPath tag;
    tag.moveTo(70, 28);
    tag.lineTo(210, 28);
    tag.quadTo(232, 28, 232, 50);
    tag.lineTo(232, 206);
    tag.quadTo(232, 228, 210, 228);
    tag.lineTo(70, 228);
    tag.lineTo(24, 128);
    tag.closeSubpath();
    // The width is in design units: 16 at size 16 and 8 at size 32 both come out as one pixel.
    p.setPen(QPen(QColor(60, 45, 0), small ? 16 : 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(68, 128), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    if (!small) {
        p.drawRoundedRect(QRectF(104, 56, 100, 14), 7, 7);
        p.drawRoundedRect(QRectF(104, 84, 72, 14), 7, 7);
    }
    p.setBrush(Qt::black);
    double x = small ? 100 : 104;
    const double bottom = small ? 200 : 196;
    const double top = small ? 60 : 118;
    for (double w : {8.0, 4.0, 12.0, 4.0, 8.0, 4.0, 12.0, 8.0}) {
        // Stops before a bar that would pass 212. At full size the eighth bar starts at 198 and
        // all eight fit. In the small form bars and gaps are 1.6 times as wide: the sixth starts
        // at 205.6 and ends at 212, and the next is left out.
        if (x + w > 212) break;
        p.drawRect(QRectF(x, top, w * (small ? 1.6 : 1.0), bottom - top));
        x += w * (small ? 1.6 : 1.0) + 6 * (small ? 1.6 : 1.0);
    }
    p.restore();
}

bool DrawIcons(const QString& dir)
{
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the label does not cover the corners.
        image.fill(Qt::transparent);
        QPainter p(&image);
        PaintIcon(p, size);
        p.end();
        ok &= Save(image, QStringLiteral("%1/icons/labelicon-%2.png").arg(dir).arg(size));
        // The icon without a size in its name is the largest one.
        if (size == 256) ok &= Save(image, dir + "/icons/labelicon.png");
    }
    return ok;
}

bool DrawSplash(const QString& dir)
{
    // No fill is needed here: the gradient below covers the whole picture, and the format has no
    // transparency.
    QImage image(480, 280, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient sky(0, 0, 0, 280);
    sky.setColorAt(0, QColor(0, 0, 128));
    sky.setColorAt(1, QColor(0, 96, 160));
    p.fillRect(image.rect(), sky);
    // a sheet of labels behind the name
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush(QColor(255, 255, 255, 28));
            // The last column ends at 406 + 70 = 476 and the last row at 228 + 34 = 262, just
            // inside the 480 x 280 picture.
            p.drawRoundedRect(QRectF(250 + c * 78, 18 + r * 42, 70, 34), 6, 6);
        }
    }
    p.save();
    // The icon takes 150 x 150 from here, so it ends at column 186, before the name starts at 196.
    p.translate(36, 60);
    PaintIcon(p, 150);
    p.restore();
    // Where this font is not installed Qt picks another, and the splash then differs from machine
    // to machine.
    QFont title(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(196, 80, 270, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tabulon"));
    QFont line(QStringLiteral("DejaVu Sans"), 12);
    p.setFont(line);
    p.setPen(QColor(255, 230, 140));
    p.drawText(QRectF(200, 144, 270, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Labels, sheets and mail merge"));
    p.setPen(QPen(QColor(255, 204, 0), 3));
    p.drawLine(200, 176, 440, 176);
    p.end();
    return Save(image, dir + "/splash.png");
}

// Lists what the folders hold on disk, not what this run drew. A picture left from an earlier run
// stays in the list until its file is deleted, and hotspots.txt is included with the cursors.
bool WriteResourceList(const QString& dir)
{
    QStringList files;
    for (const char* sub : {"bars", "buttons", "cursors", "icons"}) {
        for (const QString& f : QDir(dir + QLatin1Char('/') + QLatin1String(sub)).entryList(QDir::Files, QDir::Name)) {
            files << QLatin1String(sub) + QLatin1Char('/') + f;
        }
    }
    // Sorted so that repeated runs give the same list in the same order. The splash lies outside
    // the four folders and is added by hand.
    files.sort();
    files << QStringLiteral("splash.png");
    QFile qrc(dir + "/tabulon.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files) out << "  <file>" << f << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which loads the platform when it is made. A platform
    // already chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is made, since Qt takes its own options out of argc and argv
    // first.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabulon_artwork RESOURCE_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The first group that fails ends the run, so the resource list is rewritten only when all the
    // pictures were saved. It comes last because it reads the folders the others fill.
    const bool ok = DrawButtons(dir) && DrawBarBitmaps(dir) && DrawCursors(dir) && DrawIcons(dir) &&
                    DrawSplash(dir) && WriteResourceList(dir);
    return ok ? 0 : 1;
}
