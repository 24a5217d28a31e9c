/*
 * Moves, resizes, mirrors and scales drawing objects. Each operation builds one function per axis,
 * lets MapCoordinates apply it to the bounds and points, and then calls NormalizeBounds.
 * TransformObject and TransformSelected take frames in canvas units and convert them to world
 * units, while MoveObject and FlipSelected work in world units directly. ScaleSelected is
 * expressed as a drag of the bottom-right handle, so it shares the undo recording in
 * TransformSelected.
 */
#include <cmath>

#include "core/base/rounding.h"
#include "core/model/view_mapping.h"
#include "core/model/geometry.h"
#include "core/model/label_document.h"

namespace tabulon {

namespace {

// One axis of a handle resize: v' = A + round((v - A) x s), A the anchor in world units.
struct AxisMap {
    // While false the axis passes values through unrounded, which is how a side handle leaves the
    // other axis untouched.
    bool mapped = false;
    double anchor = 0.0;
    double scale = 1.0;

    double operator()(double v) const
    {
        // The distance from the anchor is rounded, not the result: with anchor 100 and scale 1.25,
        // 151 gives 63.75, rounded to 64, and so 164.
        return mapped ? anchor + RoundHalfEven((v - anchor) * scale) : v;
    }
};

// A frame of zero extent on an axis gives no ratio: that axis keeps its size.
double AxisScale(double new1, double new2, double old1, double old2)
{
    // An old frame from 10 to 30 and a new one from 10 to 50 give -40 / -20 = 2. Edges in opposite
    // order give a negative ratio, which mirrors the object about the anchor.
    return old1 == old2 ? 1.0 : (new1 - new2) * 1.0 / (old1 - old2);
}

// Applies fx to every x and fy to every y of the box and, for point lists, of the points.
template <typename Fx, typename Fy>
void MapCoordinates(TLabelObject& object, const Fx& fx, const Fy& fy)
{
    auto& b = object.Rec.Bounds;
    b.x1 = fx(b.x1);
    b.x2 = fx(b.x2);
    b.y1 = fy(b.y1);
    b.y2 = fy(b.y2);
    // Zero for kinds without a point list, so only their bounds change. Where there are points
    // they need the same mapping as the bounds, or the two would drift apart.
    const size_t n = PointCount(object);
    for (size_t i = 0; i < n; ++i) {
        const TPoint2 p = object.Point(i);
        object.SetPoint(i, fx(p.x), fy(p.y));
    }
}

} // namespace

void TransformObject(TLabelDocument& d, TLabelObject& object, int handle,
                     const RealRect& newFrame, const RealRect& oldFrame)
{
    if (object.Kind() == okDBField) d.DbFieldsChanged = 1;

    if (handle == kHandleMove) {
        // Both corners are converted before subtracting, so the offset is in world units. Only the
        // top-left corners count; a difference in frame size is ignored.
        const double dx = CanvasToWorldX(d, newFrame.x1) - CanvasToWorldX(d, oldFrame.x1);
        const double dy = CanvasToWorldY(d, newFrame.y1) - CanvasToWorldY(d, oldFrame.y1);
        MapCoordinates(object, [dx](double x) { return x + dx; },
                       [dy](double y) { return y + dy; });
    } else if (handle >= kHandleTopLeft && handle <= kHandleBottomRight) {
        // The anchor is the side of the old frame opposite the dragged handle.
        AxisMap mx, my;
        switch (handle) {
        case kHandleTopLeft: case kHandleLeft: case kHandleBottomLeft:
            mx = {true, CanvasToWorldX(d, oldFrame.x2), 1.0};
            break;
        case kHandleTopRight: case kHandleRight: case kHandleBottomRight:
            mx = {true, CanvasToWorldX(d, oldFrame.x1), 1.0};
            break;
        default:
            break;
        }
        switch (handle) {
        case kHandleTopLeft: case kHandleTop: case kHandleTopRight:
            my = {true, CanvasToWorldY(d, oldFrame.y2), 1.0};
            break;
        case kHandleBottomLeft: case kHandleBottom: case kHandleBottomRight:
            my = {true, CanvasToWorldY(d, oldFrame.y1), 1.0};
            break;
        default:
            break;
        }
        // Replaces the 1.0 set above. It is assigned on both axes, but an unmapped axis never uses
        // its scale.
        mx.scale = AxisScale(newFrame.x1, newFrame.x2, oldFrame.x1, oldFrame.x2);
        my.scale = AxisScale(newFrame.y1, newFrame.y2, oldFrame.y1, oldFrame.y2);
        MapCoordinates(object, mx, my);
    }
    NormalizeBounds(object);
}

void MoveObject(TLabelDocument& d, TLabelObject& object, double dx, double dy)
{
    if (object.Kind() == okDBField) d.DbFieldsChanged = 1;
    MapCoordinates(object, [dx](double x) { return x + dx; }, [dy](double y) { return y + dy; });
    NormalizeBounds(object);
}

void TransformSelected(TLabelDocument& d, const RealRect& oldFrame, const RealRect& newFrame,
                       int handle)
{
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        TLabelObject& object = d.Objects.At(i);
        if (!IsSelected(d, object)) continue;
        // Recorded before the transform, so that the undo ring is handed the object as it was. The
        // frames then go to TransformObject in the opposite order, new before old.
        d.UndoRing.RecordUndo(object, kUndoModified, static_cast<int32_t>(i));
        TransformObject(d, object, handle, newFrame, oldFrame);
    }
    d.UndoRing.CloseStep();
}

void FlipSelected(TLabelDocument& d, bool horizontal)
{
    const RealRect& s = d.SelectionWorld;
    if (RectIsEmpty(s)) return;
    // The centre is that of the whole selection and is fixed before the loop, so the objects
    // mirror about one common axis and trade places instead of each turning over where it stands.
    const double cx = Midpoint(s.x1, s.x2);
    const double cy = Midpoint(s.y1, s.y2);
    const auto same = [](double v) { return v; };
    const auto mirrorX = [cx](double x) { return 2.0 * cx - x; };
    const auto mirrorY = [cy](double y) { return 2.0 * cy - y; };
    for (auto& object : d.Objects) {
        if (!IsSelected(d, *object)) continue;
        if (horizontal) {
            MapCoordinates(*object, mirrorX, same);
        } else {
            MapCoordinates(*object, same, mirrorY);
        }
        // Mirroring reverses the edges: about a centre of 50, x1 = 20 and x2 = 60 become 80 and
        // 40.
        NormalizeBounds(*object);
    }
}

void ScaleSelected(TLabelDocument& d, const RealRect& frame, double factor)
{
    const double width = std::fabs(frame.x2 - frame.x1);
    const double height = std::fabs(frame.y2 - frame.y1);
    double w = RoundHalfEven(factor * width);
    double h = RoundHalfEven(factor * height);
    // Beyond what a 16-bit pixel coordinate holds the axis is left at its size.
    if (w > 32767.0) w = width;
    // Each axis is tested by itself: a 200 x 100 frame with factor 200 keeps its width, as 40000
    // is too large, but grows to a height of 20000.
    if (h > 32767.0) h = height;
    const RealRect newFrame = OrderedRect({frame.x1, frame.y1}, {frame.x1 + w, frame.y1 + h});
    TransformSelected(d, frame, newFrame, kHandleBottomRight);
}

} // namespace tabulon
