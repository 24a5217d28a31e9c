#pragma once
// A document on an 8.5 x 11 inch page at 100 % (96 pixels per inch, so 1000 world units are
// 96 pixels and 250 are 24) with the start-up style as entry 0, and a recording surface.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/view_mapping.h"
#include "core/model/label_document.h"
#include "core/model/object_style.h"
#include "support/recording_surface.h"

namespace tabulon::testing {

class DrawingFixture : public ::testing::Test {
protected:
    TLabelDocument doc;
    RecordingSurface surface;

    DrawingFixture()
    {
        NewDocument(doc);
        ResetPageView(doc, 8.5, 11.0);
        doc.StyleList.push_back(StartupStyle());
    }

    // An object of kind with world bounds and a data block of count x element bytes.
    TLabelObject& Add(uint8_t kind, RealRect bounds, uint32_t count, uint32_t elementSize,
                      int32_t styleIndex = 0)
    {
        auto o = NewObject(kind, bounds.x1, bounds.y1, bounds.x2, bounds.y2, count, elementSize);
        o->Rec.StyleIndex = styleIndex;
        TLabelObject& ref = *o;
        doc.Objects.Append(std::move(o));
        return ref;
    }

    TLabelObject& AddPoints(uint8_t kind, std::initializer_list<TPoint2> points,
                            int32_t styleIndex = 0)
    {
        TLabelObject& o = Add(kind, {}, uint32_t(points.size()), kPointSize, styleIndex);
        size_t i = 0;
        for (const auto& p : points) o.SetPoint(i++, p.x, p.y);
        return o;
    }

    TLabelObject& AddBytes(uint8_t kind, RealRect bounds, const std::vector<uint8_t>& bytes,
                           int32_t styleIndex = 0)
    {
        TLabelObject& o = Add(kind, bounds, uint32_t(bytes.size()), 1, styleIndex);
        o.Data = bytes;
        return o;
    }

    TLabelObject& AddText(RealRect bounds, const std::string& text, int32_t styleIndex = 0)
    {
        std::vector<uint8_t> block(kTextBlockSize, 0);
        std::copy(text.begin(), text.end(), block.begin());
        return AddBytes(okText, bounds, block, styleIndex);
    }

    // The calls that put something on the surface, in order.
    std::vector<std::string> Marks() const
    {
        std::vector<std::string> out;
        for (const auto& l : surface.log) {
            for (const char* p : {"MoveTo", "LineTo", "Rectangle", "RoundRect", "Ellipse",
                                  "Polygon", "DrawText", "SetPixel", "FillRect", "InvertRect",
                                  "TextOut"}) {
                if (l.rfind(p, 0) == 0) {
                    out.push_back(l);
                    break;
                }
            }
        }
        return out;
    }
};

} // namespace tabulon::testing
