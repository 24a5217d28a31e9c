#pragma once
// Objects for layout tests, made the way the program makes them (NewObject, the style list)
// but in world units, so a test can name every coordinate it later checks.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/model/label_document.h"
#include "core/model/object_params.h"

namespace tabulon::fixtures {

// Appends an object of kind with a zero-filled block of count x elementSize bytes, using
// style (a new entry of StyleList when it is not there yet).
inline TLabelObject& AddObject(TLabelDocument& d, uint8_t kind, RealRect bounds, uint32_t count,
                               uint32_t elementSize, const TObjectStyle& style = StartupStyle())
{
    d.CurrentStyle = style;
    FindOrAddStyle(d);
    auto o = NewObject(kind, bounds.x1, bounds.y1, bounds.x2, bounds.y2, count, elementSize);
    o->Rec.StyleIndex = d.CurrentStyleIndex;
    TLabelObject& added = *o;
    d.Objects.Append(std::move(o));
    return added;
}

inline TLabelObject& AddPoints(TLabelDocument& d, uint8_t kind,
                               std::initializer_list<std::pair<double, double>> points,
                               const TObjectStyle& style = StartupStyle())
{
    RealRect b{1e9, 1e9, -1e9, -1e9};
    for (const auto& [x, y] : points) {
        b.x1 = std::min(b.x1, x); b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x); b.y2 = std::max(b.y2, y);
    }
    TLabelObject& o = AddObject(d, kind, b, static_cast<uint32_t>(points.size()), kPointSize, style);
    size_t i = 0;
    for (const auto& [x, y] : points) o.SetPoint(i++, x, y);
    return o;
}

inline TLabelObject& AddRectangle(TLabelDocument& d, double x1, double y1, double x2, double y2,
                                  const TObjectStyle& style = StartupStyle())
{
    return AddPoints(d, okRectangle, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, style);
}

// Text, clip-art and file-name blocks hold the given bytes (Windows-1252) from offset 0.
inline TLabelObject& AddBytes(TLabelDocument& d, uint8_t kind, RealRect bounds, size_t blockSize,
                              const std::string& bytes, const TObjectStyle& style = StartupStyle())
{
    TLabelObject& o = AddObject(d, kind, bounds, static_cast<uint32_t>(blockSize), 1, style);
    for (size_t i = 0; i < bytes.size() && i < blockSize; ++i) o.Data[i] = static_cast<uint8_t>(bytes[i]);
    return o;
}

inline TLabelObject& AddText(TLabelDocument& d, RealRect bounds, const std::string& text,
                             const TObjectStyle& style = StartupStyle())
{
    return AddBytes(d, okText, bounds, kTextBlockSize, text, style);
}

template <size_t N>
inline TLabelObject& AddBlock(TLabelDocument& d, uint8_t kind, RealRect bounds,
                              const std::array<uint8_t, N>& block,
                              const TObjectStyle& style = StartupStyle())
{
    TLabelObject& o = AddObject(d, kind, bounds, N, 1, style);
    o.Data.assign(block.begin(), block.end());
    return o;
}

// A database field object named name, with an empty box, at the end of list.
inline void AppendDbField(TObjectList& list, const std::string& name)
{
    auto o = NewObject(okDBField, 0, 0, 10, 10, TDbFieldParams::kSize, 1);
    TDbFieldParams p;
    p.Name.SetText(name);
    const auto bytes = WriteDbFieldParams(p);
    o->Data.assign(bytes.begin(), bytes.end());
    list.Append(std::move(o));
}

// A database field object named name at (0.15, 0.2) .. (1.5, 0.45) inch: length 12, height 16.
inline TLabelObject& AddNameField(TLabelDocument& d, const std::string& name = "Name")
{
    TDbFieldParams p;
    p.Name.SetText(name);
    p.Length.SetText("12");
    p.Height.SetText("16");
    return AddBlock(d, okDBField, {150, 200, 1500, 450}, WriteDbFieldParams(p));
}

inline TObjectStyle StyleWithPen(int32_t width)
{
    TObjectStyle s = StartupStyle();
    s.PenWidth = width;
    return s;
}

} // namespace tabulon::fixtures
