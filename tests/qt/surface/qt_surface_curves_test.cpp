// Arcs, pies, chords, polylines and polypolygons on a raster image.
#include "qt/surface/qt_surface.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "qt/surface/image_surface.h"

namespace tabulon {
namespace {

constexpr QRgb kRedRgb = 0xFF0000;
constexpr TColorRef kRed = RGB(255, 0, 0);

QImage Draw(int width, int height, const std::function<void(QtSurface&)>& paint)
{
    ImageSurface canvas(width, height, 96);
    paint(canvas.surface);
    canvas.surface.End();
    return canvas.image;
}

bool Ink(QRgb c) { return c != kWhiteRgb; }

// The circle in the box 10..69 has its centre at (39.5, 39.5); the quarters leave out the
// two middle rows and columns.
struct Quarters {
    bool upperRight, upperLeft, lowerLeft, lowerRight;
    bool operator==(const Quarters&) const = default;
};

Quarters InkedQuarters(const QImage& image)
{
    return {CountPixels(image, QRect(QPoint(41, 0), QPoint(79, 38)), Ink) > 0,
            CountPixels(image, QRect(QPoint(0, 0), QPoint(38, 38)), Ink) > 0,
            CountPixels(image, QRect(QPoint(0, 41), QPoint(38, 79)), Ink) > 0,
            CountPixels(image, QRect(QPoint(41, 41), QPoint(79, 79)), Ink) > 0};
}

std::ostream& operator<<(std::ostream& out, const Quarters& q)
{
    return out << "upper right " << q.upperRight << ", upper left " << q.upperLeft << ", lower left "
               << q.lowerLeft << ", lower right " << q.lowerRight;
}

TEST(QtSurfaceArcs, ArcRunsCounterClockwiseFromTheStartRayToTheEndRay)
{
    struct Case {
        const char* what;
        IntPoint start, end;
        Quarters inked;
    };
    // The rays pass through points far outside the circle: only their direction counts.
    const Case cases[] = {
        {"three to twelve o'clock", {200, 40}, {40, -100}, {true, false, false, false}},
        {"twelve to three o'clock", {40, -100}, {200, 40}, {false, true, true, true}},
        {"nine to six o'clock", {-50, 40}, {40, 300}, {false, false, true, false}},
        {"six to twelve o'clock", {40, 300}, {40, -100}, {true, false, false, true}},
        {"the same point twice", {200, 40}, {200, 40}, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        const QImage image = Draw(80, 80, [&](QtSurface& s) {
            s.Arc(10, 10, 70, 70, c.start.x, c.start.y, c.end.x, c.end.y);
        });
        EXPECT_EQ(InkedQuarters(image), c.inked) << c.what;
        EXPECT_TRUE(QRect(QPoint(10, 10), QPoint(69, 69)).contains(InkBounds(image))) << c.what;
    }
}

TEST(QtSurfaceArcs, ArcOfAnEllipseEndsWhereTheRayMeetsIt)
{
    // Ellipse 10..129 x 10..69: centre (69.5, 39.5), radii 59.5 and 29.5 on the one-pixel
    // outline. The ray through (130, 10) leaves the centre at 26° and meets the ellipse at
    // the point of parameter 44.5°; the arc runs from there to the top.
    const QImage image = Draw(140, 80, [](QtSurface& s) { s.Arc(10, 10, 130, 70, 130, 10, 70, -100); });
    auto onEllipse = [](double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return QPoint(int(std::lround(69.5 + 59.5 * std::cos(t))), int(std::lround(39.5 - 29.5 * std::sin(t))));
    };
    auto inkNear = [&](QPoint p) { return CountPixels(image, QRect(p - QPoint(1, 1), QSize(3, 3)), Ink) > 0; };
    EXPECT_TRUE(inkNear(onEllipse(50)));
    EXPECT_TRUE(inkNear(onEllipse(80)));
    // where an arc started at the ray's own angle would already be
    EXPECT_FALSE(inkNear(onEllipse(33))) << Picture(image, QRect(90, 5, 45, 40));
    EXPECT_FALSE(inkNear(onEllipse(100)));
}

TEST(QtSurfaceArcs, PieIsClosedByTheRadiiAndChordByTheLine)
{
    auto draw = [](bool pie) {
        return Draw(80, 80, [pie](QtSurface& s) {
            s.SetBrush({BrushKind::Solid, kRed});
            if (pie) s.Pie(10, 10, 70, 70, 200, 40, 40, -100);
            else s.Chord(10, 10, 70, 70, 200, 40, 40, -100);
        });
    };
    const QImage pie = draw(true), chord = draw(false);
    // (45, 35) lies between the centre and the chord from three to twelve o'clock;
    // (60, 20) between the chord and the arc.
    EXPECT_EQ(RgbAt(pie, 45, 35), kRedRgb);
    EXPECT_EQ(RgbAt(pie, 60, 20), kRedRgb);
    EXPECT_EQ(RgbAt(chord, 45, 35), kWhiteRgb);
    EXPECT_EQ(RgbAt(chord, 60, 20), kRedRgb);
    // the radii of the pie in the pen, the chord's line crossing the quarter's diagonal
    EXPECT_GT(CountPixels(pie, QRect(55, 37, 1, 6), [](QRgb c) { return c == kBlackRgb; }), 0);
    EXPECT_GT(CountPixels(pie, QRect(37, 25, 6, 1), [](QRgb c) { return c == kBlackRgb; }), 0);
    EXPECT_EQ(CountPixels(chord, QRect(55, 37, 1, 6), [](QRgb c) { return c == kBlackRgb; }), 0);
    EXPECT_GT(CountPixels(chord, QRect(52, 22, 6, 6), [](QRgb c) { return c == kBlackRgb; }), 0);
    // nothing outside the upper right quarter
    EXPECT_EQ(InkedQuarters(pie), (Quarters{true, false, false, false}));
    EXPECT_EQ(InkedQuarters(chord), (Quarters{true, false, false, false}));

    const QImage hollow = Draw(80, 80, [](QtSurface& s) {
        s.SetBrush(kHollowBrush);
        s.Pie(10, 10, 70, 70, 200, 40, 40, -100);
    });
    EXPECT_EQ(RgbAt(hollow, 50, 30), kWhiteRgb);
    const QImage penless = Draw(80, 80, [](QtSurface& s) {
        s.SetPen(kNullPen);
        s.SetBrush({BrushKind::Solid, kRed});
        s.Pie(10, 10, 70, 70, 200, 40, 40, -100);
    });
    EXPECT_EQ(CountPixels(penless, QRect(0, 0, 80, 80), [](QRgb c) { return c == kBlackRgb; }), 0);
    EXPECT_EQ(RgbAt(penless, 50, 30), kRedRgb);
}

TEST(QtSurfacePolylines, PolylineTouchesEveryPixelOnceAndLeavesTheLastPointOut)
{
    // XOR with white over white paper leaves black wherever a pixel was drawn an odd
    // number of times: a corner drawn twice would stay white.
    const std::vector<IntPoint> points = {{10, 10}, {50, 10}, {50, 50}};
    const QImage image = Draw(64, 64, [&](QtSurface& s) {
        s.SetPen(kWhitePen);
        s.SetRop2(RasterOp::XorPen);
        s.SetBrush({BrushKind::Solid, kRed});
        s.MoveTo(0, 60);
        s.Polyline(points);
        // the current position did not move
        s.LineTo(4, 60);
    });
    EXPECT_EQ(CountPixels(image, QRect(0, 0, 64, 56), [](QRgb c) { return c == kBlackRgb; }), 80);
    EXPECT_EQ(RgbAt(image, 50, 10), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 50, 49), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 50, 50), kWhiteRgb);
    EXPECT_EQ(RgbAt(image, 30, 30), kWhiteRgb) << "a polyline is not filled";
    EXPECT_EQ(CountPixels(image, QRect(0, 60, 64, 1), [](QRgb c) { return c == kBlackRgb; }), 4);

    const QImage wide = Draw(64, 64, [&](QtSurface& s) {
        s.SetPen({PenStyle::Solid, 5, RGB(0, 0, 0)});
        s.Polyline(points);
    });
    EXPECT_EQ(RgbAt(wide, 30, 8), kBlackRgb);
    EXPECT_EQ(RgbAt(wide, 30, 12), kBlackRgb);
    EXPECT_EQ(RgbAt(wide, 30, 14), kWhiteRgb);
}

TEST(QtSurfacePolylines, FillModeDecidesWhatIsInside)
{
    const std::vector<IntPoint> squares = {
        {10, 10}, {70, 10}, {70, 70}, {10, 70},  // outer, clockwise on the device
        {30, 30}, {50, 30}, {50, 50}, {30, 50},  // inner, the same way round
        {30, 30}, {30, 50}, {50, 50}, {50, 30},  // inner, the other way round
    };
    // A five-pointed star drawn in one stroke: its pentagon is wound twice.
    std::vector<IntPoint> star;
    for (int i = 0; i < 5; ++i) {
        const double a = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        star.push_back({int(std::lround(40 + 35 * std::cos(a))), int(std::lround(42 - 35 * std::sin(a)))});
    }
    struct Case {
        const char* what;
        PolyFillMode mode;
        bool reversedInner;
        bool centreFilled;
    };
    const Case cases[] = {
        {"alternate", PolyFillMode::Alternate, false, false},
        {"winding, same way round", PolyFillMode::Winding, false, true},
        {"winding, other way round", PolyFillMode::Winding, true, false},
        {"alternate, other way round", PolyFillMode::Alternate, true, false},
    };
    for (const auto& c : cases) {
        std::vector<IntPoint> both(squares.begin(), squares.begin() + 4);
        const auto inner = squares.begin() + (c.reversedInner ? 8 : 4);
        both.insert(both.end(), inner, inner + 4);
        const std::vector<int32_t> counts = {4, 4};
        const QImage image = Draw(80, 80, [&](QtSurface& s) {
            s.SetPen(kNullPen);
            s.SetBrush({BrushKind::Solid, kRed});
            s.SetPolyFillMode(c.mode);
            s.PolyPolygon(both, counts);
        });
        EXPECT_EQ(RgbAt(image, 40, 40) == kRedRgb, c.centreFilled) << c.what;
        EXPECT_EQ(RgbAt(image, 20, 20), kRedRgb) << c.what;

        const QImage starImage = Draw(80, 80, [&](QtSurface& s) {
            s.SetPen(kNullPen);
            s.SetBrush({BrushKind::Solid, kRed});
            s.SetPolyFillMode(c.mode);
            s.Polygon(star);
        });
        EXPECT_EQ(RgbAt(starImage, 40, 42) == kRedRgb, c.mode == PolyFillMode::Winding) << c.what << ", star";
    }
}

TEST(QtSurfacePolylines, PolyPolygonOutlinesEachPolygonAndIgnoresCountsPastThePoints)
{
    const std::vector<IntPoint> points = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {40, 40}, {60, 40}, {60, 60}};
    const std::vector<int32_t> counts = {4, 3, 100};
    const QImage image = Draw(80, 80, [&](QtSurface& s) {
        s.SetBrush(kHollowBrush);
        s.PolyPolygon(points, counts);
    });
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 10), QPoint(60, 60)));
    EXPECT_EQ(RgbAt(image, 20, 10), kBlackRgb);
    EXPECT_EQ(RgbAt(image, 10, 20), kBlackRgb) << "each polygon closes on its own first point";
    EXPECT_EQ(RgbAt(image, 35, 35), kWhiteRgb) << "no line between the polygons";

    const std::vector<int32_t> tooMany = {8};
    EXPECT_TRUE(InkBounds(Draw(80, 80, [&](QtSurface& s) { s.PolyPolygon(points, tooMany); })).isNull());
}

} // namespace
} // namespace tabulon
