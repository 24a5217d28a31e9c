// A page composed again only where an edit of objects drawn alike on every label put ink is,
// pixel for pixel, the page composed whole after the edit: with hatches at scales where the
// cells' pitch is no multiple of the 8-pixel hatch grid, with the records, serial numbers and
// fields of each label drawn over the damage, with and without outlines, from a label start
// past the first cell. An edit of what differs from label to label is not told.
#include <QImage>
#include <gtest/gtest.h>

#include "core/program/touched_objects.h"
#include "qt/surface/qt_surface.h"
#include "tests/core/print/page_fixture.h"

namespace tabulon::testing_print {
namespace {

class CellDamage : public PageFixture {
protected:
    CellDamage()
    {
        TLabelDocument& d = state.Document;
        TObjectStyle hatched = StartupStyle();
        hatched.HatchStyle = 3;
        hatched.PenWidth = 3;
        d.StyleList.push_back(hatched);
        // Below the fixture's text, field and serial number, drawn alike on every label.
        for (const auto& [kind, box, style] : {std::tuple{okRectangle, RealRect{50, 50, 1200, 800}, 1},
                                               std::tuple{okEllipse, RealRect{300, 100, 2400, 900}, 0}}) {
            auto o = NewObject(kind, box.x1, box.y1, box.x2, box.y2, kind == okRectangle ? 4 : 2, kPointSize);
            o->SetPoint(0, box.x1, box.y1);
            o->SetPoint(1, box.x2, box.y2);
            if (kind == okRectangle) {
                o->SetPoint(1, box.x2, box.y1);
                o->SetPoint(2, box.x2, box.y2);
                o->SetPoint(3, box.x1, box.y2);
            }
            o->Rec.StyleIndex = style;
            d.Objects.InsertAt(0, std::move(o));
        }
        MakeRecords(40);
    }

    struct Options {
        QSize size;
        bool outlines;
    };
    RealRect PageRect(QSize size) const { return {10, 10, size.width() - 10.0, size.height() - 10.0}; }
    // The page composed into image: whole, or only the damage of each cell.
    void Compose(QImage& image, const Options& o, std::optional<IntRect> damage = std::nullopt)
    {
        QtSurface s(image);
        TComposeOptions options;
        options.Outlines = o.outlines;
        options.StartLabel = state.StartLabel;
        options.CellDamage = damage;
        EXPECT_TRUE(ComposePage(state, *source, s, PageRect(o.size), 1, options) || !damage);
        s.End();
    }
    QImage Whole(const Options& o)
    {
        QImage image(o.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        Compose(image, o);
        return image;
    }
    // Object i moved by (dx, dy) world units, as a drag moves it.
    TTouchedObjects Move(size_t i, double dx, double dy)
    {
        TLabelObject& o = state.Document.Objects.At(i);
        TTouchedObjects touched{{i}, {o}};
        RealRect b = o.Rec.Bounds.Value();
        o.Rec.Bounds.Assign({b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy});
        for (size_t p = 0; p < PointCount(o); ++p) o.SetPoint(p, o.Point(p).x + dx, o.Point(p).y + dy);
        return touched;
    }
    std::optional<IntRect> Ink(QImage& image, const Options& o, const TTouchedObjects& touched)
    {
        QtSurface measure(image);
        return CellInk(state, measure, PageRect(o.size), touched);
    }
};

TEST_F(CellDamage, APageComposedAgainWhereObjectsMovedIsThePageComposedWhole)
{
    for (const int start : {1, 5}) {
        state.StartLabel = int16_t(start);
        for (const Options o : {Options{QSize(850, 1100), true}, Options{QSize(1237, 1601), false},
                                Options{QSize(1237, 1601), true}}) {
            SCOPED_TRACE(testing::Message() << o.size.width() << (o.outlines ? " with outlines" : "") << " from " << start);
            QImage page = Whole(o);
            // The hatched rectangle across the text and the field, then the ellipse out of the cell.
            for (const auto& [index, dx, dy] : {std::tuple{size_t(1), 300.0, 170.0}, std::tuple{size_t(0), 900.0, -400.0}}) {
                const TTouchedObjects touched = Move(index, dx, dy);
                const std::optional<IntRect> damage = Ink(page, o, touched);
                ASSERT_TRUE(damage);
                Compose(page, o, damage);
            }
            EXPECT_EQ(page, Whole(o));
        }
    }
}

TEST_F(CellDamage, WhatDiffersFromLabelToLabelIsNotTold)
{
    const Options o{QSize(850, 1100), true};
    QImage page = Whole(o);
    // The fixture's field and serial number come after the two shapes and the text.
    for (const size_t i : {size_t(3), size_t(4)}) EXPECT_FALSE(Ink(page, o, Move(i, 100, 100)));
}

} // namespace
} // namespace tabulon::testing_print
