#pragma once
// A layout file of the kind an attacker makes: many polygon records of 101 points each,
// 1,212 bytes of data claimed for every 40 bytes of record, with the file ending soon after
// the records. Only the first polygon's points are in the file (a star, so that drawing it
// shows); padded gives the same layout with every block written out in zeros.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/base/byte_writer.h"
#include "core/model/label_object.h"
#include "core/model/layout_settings.h"
#include "core/model/object_kinds.h"
#include "core/model/object_style.h"

namespace tabulon::fixtures {

inline std::vector<uint8_t> CutPolygonLayout(size_t polygons, bool padded = false)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    LayoutSettings settings = StartupLayoutSettings();
    settings.ObjectCountMinus1 = static_cast<int32_t>(polygons) - 1;
    settings.StyleCountMinus1 = 0;
    WriteLayoutSettings(out, settings);
    WriteObjectStyle(out, StartupStyle());

    auto star = NewObject(okPolygon, 600, 600, 1400, 1400, kMaxPolyPoints, kPointSize);
    for (size_t i = 0; i < kMaxPolyPoints; ++i) {
        const double r = i % 2 ? 150 : 400, a = 2 * M_PI * double(i) / kMaxPolyPoints;
        star->SetPoint(i, 1000 + r * std::cos(a), 1000 + r * std::sin(a));
    }
    star->Rec.StyleIndex = 0;
    for (size_t i = 0; i < polygons; ++i) WriteObjectRecord(out, star->Rec);
    out.Bytes(star->Data.data(), star->Data.size());
    if (padded) out.Zeros((polygons - 1) * star->Data.size());
    return bytes;
}

} // namespace tabulon::fixtures
