#pragma once
// The benchmarks' layout of many mixed objects spread over the page, as a user's busy layout
// holds them, with the points each kind holds in a file.
#include <cmath>
#include <iterator>
#include <string>

#include "core/model/label_document.h"
#include "core/model/object_kinds.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"

namespace tabulon {

inline TLabelObject& AddMixedObject(TLabelDocument& d, uint8_t kind, RealRect b, uint32_t count, uint32_t size)
{
    auto o = NewObject(kind, b.x1, b.y1, b.x2, b.y2, count, size);
    o->Rec.StyleIndex = int32_t(d.Objects.Count() % d.StyleList.size());
    TLabelObject& ref = *o;
    d.Objects.Append(std::move(o));
    return ref;
}

// n objects over the page (1,000 in 25 columns of 40 rows, more in finer rows and columns
// over the same page): a fifth texts, a tenth bar codes and database fields, the rest shapes,
// lines, curves and polygons, each with the points the drawing tools give it.
inline void FillMixedLayout(TLabelDocument& d, int n)
{
    // Distances shrink by the square root of how many more objects there are than 1,000.
    const double k = std::sqrt(1000.0 / n);
    const int columns = int(std::lround(25 / k));
    d.StyleList = {StartupStyle(), StartupStyle(), StartupStyle()};
    d.StyleList[0].FillColor = NoFill;
    d.StyleList[1].HatchStyle = 5;
    d.StyleList[2].PenWidth = 2;
    const uint8_t shapes[] = {okRectangle, okSquare, okRoundRect, okEllipse, okCircle, okLine, okHVLine,
                              okArc, okParabola, okPolygon};
    size_t shape = 0;  // the shapes take turns, each kind as often
    for (int i = 0; i < n; ++i) {
        const double x = 100 + (i % columns) * 330 * k, y = 100 + (i / columns) * 270 * k;
        const RealRect box{x, y, x + 300 * k, y + 200 * k};
        if (i % 5 == 0) {
            TLabelObject& o = AddMixedObject(d, okText, {x, y + 150 * k, x, y + 150 * k}, kTextBlockSize, 1);
            const std::string text = i % 2 ? "Ada Lovelace" : "12 Analytical Row";
            std::copy(text.begin(), text.end(), o.Data.begin());
        } else if (i % 10 == 1) {
            TBarCodeParams p;
            p.Data.SetText("TBLN42");
            p.Code39 = 1;
            p.PrintDigits = 1;
            p.XScale.SetText("1");
            p.YScale.SetText("0.3");
            p.Ratio.SetText("2.5");
            TLabelObject& o = AddMixedObject(d, okBarCode, box, kBarCodeBlockSize, 1);
            const auto block = WriteBarCodeParams(p);
            o.Data.assign(block.begin(), block.end());
        } else if (i % 10 == 3) {
            TDbFieldParams p;
            p.Name.SetText("Last Name");
            p.Length.SetText("15");
            p.Height.SetText("20");
            TLabelObject& o = AddMixedObject(d, okDBField, box, kDbFieldBlockSize, 1);
            const auto block = WriteDbFieldParams(p);
            o.Data.assign(block.begin(), block.end());
        } else {
            switch (const uint8_t kind = shapes[shape++ % std::size(shapes)]) {
            case okLine: {
                TLabelObject& o = AddMixedObject(d, kind, box, 2, kPointSize);
                o.SetPoint(0, box.x1, box.y1);
                o.SetPoint(1, box.x2, box.y2);
                break;
            }
            case okHVLine: {
                const double middle = (box.y1 + box.y2) / 2;
                TLabelObject& o = AddMixedObject(d, kind, {box.x1, middle, box.x2, middle}, 2, kPointSize);
                o.SetPoint(0, box.x1, middle);
                o.SetPoint(1, box.x2, middle);
                break;
            }
            case okEllipse: case okCircle: {
                // Two corners of the box; a circle's is square.
                const RealRect b = kind == okCircle ? RealRect{x, y, x + 200 * k, y + 200 * k} : box;
                TLabelObject& o = AddMixedObject(d, kind, b, 2, kPointSize);
                o.SetPoint(0, b.x1, b.y1);
                o.SetPoint(1, b.x2, b.y2);
                break;
            }
            case okRectangle: case okSquare: case okRoundRect: {
                const RealRect b = kind == okSquare ? RealRect{x, y, x + 200 * k, y + 200 * k} : box;
                TLabelObject& o = AddMixedObject(d, kind, b, 4, kPointSize);
                o.SetPoint(0, b.x1, b.y1);
                o.SetPoint(1, b.x2, b.y1);
                o.SetPoint(2, b.x2, b.y2);
                o.SetPoint(3, b.x1, b.y2);
                break;
            }
            default: {
                // Arcs and parabolas take three points, polygons six.
                const uint32_t points = kind == okPolygon ? 6 : 3;
                TLabelObject& o = AddMixedObject(d, kind, box, points, kPointSize);
                for (uint32_t p = 0; p < points; ++p) {
                    o.SetPoint(p, x + (150 + 140 * std::cos(p)) * k, y + (100 + 90 * std::sin(p)) * k);
                }
                break;
            }
            }
        }
    }
}

} // namespace tabulon
