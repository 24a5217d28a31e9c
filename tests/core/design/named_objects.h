#pragma once
// Rectangles drawn with the tool and named by a letter (their fill colour's red value), so
// that orders and selections read as strings: "ABCD".
#include <string>

#include "core/base/colour.h"
#include "design_fixture.h"

namespace tabulon::testing {

class NamedObjects : public DesignFixture {
protected:
    // A rectangle drawn with the tool from one canvas point to another.
    TLabelObject& Rect(IntPoint a, IntPoint b, uint8_t name)
    {
        doc.CurrentStyle.FillColor = RGB(name, 0, 0);
        Tool(cmRectangleTool);
        Drag({a, b});
        return doc.Objects.At(doc.Objects.Count() - 1);
    }
    uint8_t NameOf(const TLabelObject& o) { return uint8_t(RedOf(doc.StyleList[size_t(o.Rec.StyleIndex)].FillColor)); }
    std::string Order()
    {
        std::string s;
        for (const auto& o : doc.Objects) s += char(NameOf(*o));
        return s;
    }
    std::string Selected()
    {
        std::string s;
        for (const auto& o : doc.Objects) {
            if (o->Rec.Flags & kSelectedFlag) s += char(NameOf(*o));
        }
        return s;
    }
    // Objects named by their letters get the selected bit, the others lose it; the paint
    // shows them as the selection.
    void Select(const std::string& names)
    {
        for (auto& o : doc.Objects) {
            o->Rec.Flags = names.find(char(NameOf(*o))) != std::string::npos ? kSelectedFlag : 0;
        }
        design->AttachCanvas(&canvas, kWidth, kHeight);
        Repaint();
    }
    void FourInARow()
    {
        Rect({10, 10}, {40, 40}, 'A');
        Rect({50, 10}, {80, 40}, 'B');
        Rect({90, 10}, {120, 40}, 'C');
        Rect({130, 10}, {160, 40}, 'D');
    }
};

} // namespace tabulon::testing
