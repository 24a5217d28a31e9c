// The clip rectangle reaches the painter only for drawings that reach past it; what lies
// beyond it is cut off all the same.
#include "qt/surface/qt_surface.h"

#include <string>
#include <vector>

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/support/image_probe.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

// A vector device that keeps, for every drawing, whether the painter clipped it and where.
struct Drawing {
    // Taken from the painter at the moment of the drawing, so a clip set or dropped later doesn't
    // change an earlier record.
    bool clipped = false;
    QRect clip;
};

// Claims all engine features, so that QPainter hands its operations over instead of emulating them
// by other means. The draw overrides all end in Log(), which makes the list a record of engine
// calls in painting order.
class ClipLogEngine : public QPaintEngine {
public:
    ClipLogEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Drawing> drawings;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is tracked here: Log() asks the painter itself for the clip.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    // One call makes one record, however many rectangles it carries.
    void drawRects(const QRectF*, int) override { Log(); }
    void drawPath(const QPainterPath&) override { Log(); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Log(); }
    void drawTextItem(const QPointF&, const QTextItem&) override { Log(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Log(); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Log(); }

private:
    // painter() is valid only between begin and end, which holds here because just the draw calls
    // log. Without a clip the bounding rectangle is empty, so clip has a meaning only when clipped
    // is true.
    void Log() { drawings.push_back({painter()->hasClipping(), painter()->clipBoundingRect().toAlignedRect()}); }
};

class ClipLogDevice : public QPaintDevice {
public:
    // Belongs to the device, so the drawings can still be read after the surface painting on it
    // has gone.
    ClipLogEngine engine;
    // QPaintDevice asks for a mutable engine from a const method. The cast is sound as long as the
    // device object itself isn't const, since painting appends to drawings.
    QPaintEngine* paintEngine() const override { return const_cast<ClipLogEngine*>(&engine); }

protected:
    // The area of 4000 x 2000 units has room for every shape the tests draw, the farthest ending
    // at x = 3100.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 4000;
        case PdmHeight: return 2000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 1200;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this metric as a fixed-point number, so the bare scale factor stands for a
        // ratio of 1.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// 120 units are a tenth of an inch at the 1200 dpi that both the logging device and the PDF use.
LogFont TextFont()
{
    LogFont font;
    font.SetFace("Arial");
    font.Height = -120;
    font.Weight = 400;
    return font;
}

// A label in the cell 100..1100 x 100..600: a frame, bars, a line of text and a text box.
void DrawLabel(QtSurface& s, const std::string& text)
{
    s.SetPen(kBlackPen);
    s.SetBrush(kBlackBrush);
    s.Rectangle(200, 150, 400, 250);
    const IntRect bars[] = {{200, 400, 210, 550}, {230, 400, 250, 550}};
    s.Rectangles(bars);
    s.SetFont(TextFont());
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextAlign(kAlignLeft | kAlignBaseline);
    s.TextOut(450, 300, text);
    // The box starts without width or height, so the measuring call with kDtCalcRect comes before
    // the one that draws.
    IntRect box{450, 320, 450, 320};
    s.DrawText(text, box, kDtNoClip | kDtCalcRect);
    s.DrawText(text, box, kDtNoClip);
}

TEST(QtSurfaceClip, ALabelWithinItsCellIsDrawnUnclipped)
{
    ClipLogDevice device;
    {
        QtSurface s(device);
        s.SetClipRect({100, 100, 1100, 600});
        DrawLabel(s, "Ada");
        s.ClearClip();
    }
    // Keeps the loop below from passing on an empty list. It is a lower bound because the number
    // of engine calls for the bars and the text is up to the surface.
    ASSERT_GE(device.engine.drawings.size(), 4u);
    for (size_t i = 0; i < device.engine.drawings.size(); ++i) {
        SCOPED_TRACE("drawing " + std::to_string(i));
        EXPECT_FALSE(device.engine.drawings[i].clipped);
    }
}

TEST(QtSurfaceClip, WhatReachesPastTheCellIsClippedAndTheNextCellStartsUnclipped)
{
    ClipLogDevice device;
    size_t firstLabel = 0;
    {
        QtSurface s(device);
        s.SetClipRect({100, 100, 1100, 600});
        s.SetPen(kBlackPen);
        s.SetBrush(kBlackBrush);
        s.Rectangle(200, 150, 400, 250);
        s.Rectangle(900, 150, 1300, 250);  // past the right edge
        s.Rectangle(200, 300, 400, 350);
        s.SetFont(TextFont());
        s.SetTextAlign(kAlignLeft | kAlignBaseline);
        s.SetBkMode(BackgroundMode::Transparent);
        s.TextOut(450, 500, "A line of text far too long for its label");
        // Marks where the first label's records end: three rectangles and one text, so the next
        // cell's rectangle is at index 4.
        firstLabel = device.engine.drawings.size();
        // The rectangle that follows, 1300..1399, lies wholly outside the first cell, so a clip
        // left over from that cell would erase it.
        s.SetClipRect({1200, 100, 2200, 600});
        s.Rectangle(1300, 150, 1400, 250);
        s.ClearClip();
        s.Rectangle(3000, 150, 3100, 250);
    }
    const auto& d = device.engine.drawings;
    // Both counts must hold before the indices below mean anything; the second also keeps them in
    // range.
    ASSERT_EQ(firstLabel, 4u);
    ASSERT_EQ(d.size(), 6u);
    EXPECT_FALSE(d[0].clipped) << "within the cell";
    EXPECT_TRUE(d[1].clipped) << "past the cell";
    // The cell's right and bottom edges are exclusive: 1100 - 100 = 1000 wide and 600 - 100 = 500
    // high.
    EXPECT_EQ(d[1].clip, QRect(100, 100, 1000, 500));
    EXPECT_TRUE(d[2].clipped) << "the clip, once set, stays for the label";
    EXPECT_TRUE(d[3].clipped);
    EXPECT_FALSE(d[4].clipped) << "the next cell's label lies within it";
    EXPECT_FALSE(d[5].clipped) << "no clip";
}

TEST(QtSurfaceClip, TextPastTheCellIsCutOffInAPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("clip.pdf").toStdString();
    {
        QPdfWriter writer(QString::fromStdString(pdf));
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(2, 1), QPageSize::Inch));
        // Without margins the surface's origin is the page corner, which the pixel positions
        // checked below rely on.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Declared after the writer and so destroyed before it; the end of the block closes both,
        // and the file is complete before pdftoppm reads it.
        QtSurface s(writer);
        ASSERT_TRUE(s.IsActive());
        s.SetClipRect({120, 120, 1200, 600});
        DrawLabel(s, "Within");
        s.TextOut(450, 560, "A line of text far too long for its label");
        s.ClearClip();
    }
    const std::string prefix = dir.filePath("page").toStdString();
    // With -singlefile the output is named prefix.png, without a page number. At 300 dpi four
    // surface units make one pixel.
    const fixtures::RunResult run = fixtures::RunProgram("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, prefix});
    ASSERT_TRUE(run.Started() && run.status == 0) << "pdftoppm";
    const QImage page(QString::fromStdString(prefix + ".png"));
    ASSERT_EQ(page.size(), QSize(600, 300));
    // The cell is 30..299 x 30..149 at 300 dpi.
    const QRect ink = InkBounds(page);
    EXPECT_GE(ink.left(), 30);
    EXPECT_GE(ink.top(), 30);
    // One pixel more than the cell's last column, 299, to allow for how the edge is rasterized.
    EXPECT_LE(ink.right(), 300);
    EXPECT_LE(ink.bottom(), 150);
    // Guards against a clip that drops the text altogether: the frame alone would end near 400 / 4
    // = 100.
    EXPECT_GE(ink.right(), 290) << "the long line runs to the cell's edge";
}

} // namespace
} // namespace tabulon
