// A page whose labels' common part is drawn once and repeated in the other cells is, pixel
// for pixel, the page with every label drawn in full: on the preview's white page with its
// outlines and on a plain picture, at scales where the cells' pitch is no multiple of the
// 8-pixel hatch grid, with records, serial numbers and a label start past the first cell.
#include <QImage>
#include <gtest/gtest.h>

#include "core/model/object_params.h"
#include "core/render/renderer.h"
#include "qt/surface/qt_surface.h"
#include "tests/core/print/page_fixture.h"

namespace tabulon::testing_print {
namespace {

class CellRepeat : public PageFixture {
protected:
    CellRepeat()
    {
        TLabelDocument& d = state.Document;
        TObjectStyle hatched = StartupStyle();
        hatched.HatchStyle = 3;
        d.StyleList.push_back(hatched);
        // The common part first, below the fixture's text, field and serial number.
        Prepend(okRectangle, {50, 50, 1200, 800}, 4, 1);
        Prepend(okEllipse, {300, 100, 2400, 900}, 2, 0);
        TBarCodeParams bars;
        bars.Data.SetText("TBLN42");
        bars.Code39 = 1;
        bars.PrintDigits = 1;
        bars.XScale.SetText("1");
        bars.YScale.SetText("0.3");
        bars.Ratio.SetText("2.5");
        const auto block = WriteBarCodeParams(bars);
        auto o = NewObject(okBarCode, 1300, 100, 2500, 600, uint32_t(block.size()), 1);
        o->Data.assign(block.begin(), block.end());
        o->Rec.StyleIndex = 0;
        d.Objects.InsertAt(2, std::move(o));
        MakeRecords(40);
    }

    void Prepend(uint8_t kind, RealRect b, uint32_t points, int32_t style)
    {
        auto o = NewObject(kind, b.x1, b.y1, b.x2, b.y2, points, kPointSize);
        o->SetPoint(0, b.x1, b.y1);
        o->SetPoint(1, b.x2, b.y2);
        if (points == 4) {
            o->SetPoint(1, b.x2, b.y1);
            o->SetPoint(2, b.x2, b.y2);
            o->SetPoint(3, b.x1, b.y2);
        }
        o->Rec.StyleIndex = style;
        state.Document.Objects.InsertAt(0, std::move(o));
    }

    QImage Page(QSize size, bool repeat, bool outlines)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QtSurface s(image);
        TComposeOptions options;
        options.Outlines = outlines;
        options.RepeatCells = repeat;
        options.StartLabel = state.StartLabel;
        const RealRect page{10, 10, size.width() - 10.0, size.height() - 10.0};
        ComposePage(state, *source, s, page, 1, options);
        s.End();
        return image;
    }
};

TEST_F(CellRepeat, RepeatedCellsAreTheCellsDrawnInFull)
{
    ASSERT_EQ(LabelIndependentPrefix(state.Document), 4u);
    for (const QSize size : {QSize(300, 388), QSize(850, 1100), QSize(1237, 1601)}) {
        for (const bool outlines : {true, false}) {
            EXPECT_EQ(Page(size, true, outlines), Page(size, false, outlines))
                << size.width() << "x" << size.height() << (outlines ? " with outlines" : "");
        }
    }
    state.StartLabel = 5;
    state.Document.DuplicateMode = 1;
    state.Document.CurrentRecord = 3;
    EXPECT_EQ(Page(QSize(850, 1100), true, true), Page(QSize(850, 1100), false, true));
}

} // namespace
} // namespace tabulon::testing_print
