/*
 * Supplies the box arithmetic behind hit tests and object bounds. Stored boxes may have their
 * corners in any order, so the tests work on an ordered copy and leave the object as it is;
 * NormalizeBounds is the one function here that changes it.
 */
#include "core/model/geometry.h"

#include <algorithm>
#include <utility>

#include "core/base/rounding.h"
#include "core/model/curve.h"

namespace tabulon {

void NormalizeBounds(TLabelObject& object)
{
    auto& b = object.Rec.Bounds;
    if (b.x1 > b.x2) std::swap(b.x1, b.x2);
    if (b.y1 > b.y2) std::swap(b.y1, b.y2);
}

bool RectIsEmpty(const RealRect& r) { return r.x1 == r.x2 && r.y1 == r.y2; }

int32_t Midpoint(double a, double b) { return RoundToInt32((a + b) / 2.0); }

RealRect OrderedRect(TPoint2 c1, TPoint2 c2)
{
    return {std::min(c1.x, c2.x), std::min(c1.y, c2.y), std::max(c1.x, c2.x),
            std::max(c1.y, c2.y)};
}

RealRect OrderedRect(const RealRect& r) { return OrderedRect({r.x1, r.y1}, {r.x2, r.y2}); }

bool PointInBounds(const TLabelObject& object, double px, double py)
{
    const RealRect b = OrderedRect(object.Rec.Bounds.Value());
    return b.x1 <= px && px <= b.x2 && b.y1 <= py && py <= b.y2;
}

bool BoundsInside(const TLabelObject& object, double rx1, double ry1, double rx2, double ry2)
{
    const RealRect b = OrderedRect(object.Rec.Bounds.Value());
    const RealRect r = OrderedRect({rx1, ry1}, {rx2, ry2});
    return r.x1 <= b.x1 && b.x2 <= r.x2 && r.y1 <= b.y1 && b.y2 <= r.y2;
}

RealRect PointListBounds(const TLabelObject& object)
{
    const size_t n = PointCount(object);
    if (n == 0) return {};
    // An arc does not reach its middle point, so the box comes from the drawn curve: points (0,
    // 0), (10, 20) and (20, 0) give a height of 10, not 20. With fewer than three points there is
    // no curve, and the plain box below is used.
    if ((object.Kind() == okArc || object.Kind() == okParabola) && n >= 3) {
        const TPoint2 p0 = object.Point(0), m = object.Point(1), p2 = object.Point(2);
        return CurveBounds(CurvePoints({p0.x, p0.y}, {m.x, m.y}, {p2.x, p2.y},
                                       object.Kind() == okParabola));
    }
    const TPoint2 first = object.Point(0);
    // Starting from the first point and not from zero keeps the origin out of the box.
    RealRect r{first.x, first.y, first.x, first.y};
    for (size_t i = 1; i < n; ++i) {
        const TPoint2 p = object.Point(i);
        r.x1 = std::min(r.x1, p.x);
        r.y1 = std::min(r.y1, p.y);
        r.x2 = std::max(r.x2, p.x);
        r.y2 = std::max(r.y2, p.y);
    }
    return r;
}

} // namespace tabulon
